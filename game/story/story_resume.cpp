// Entering the game scene: where the story resumes and where the hero stands; the restart
// after a lost frog battle; the review prompt the story asks once.
#include <string>

#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/save/save_store.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/save_keys.h"
#include "game/story/story_manager.h"
#include "game/world/stage_name_view.h"
#include "game/title/load_manager.h"

namespace gb::game {
namespace {

constexpr int32_t FIN_OVER_CP = 6;        // the market stands from here on
constexpr int32_t FIN_RECOLLECTION = 13;  // the recollection scene places everyone itself
constexpr int32_t FIN_AFTER_TEMPLE = 13;  // above this, the temple is left for the island above it
constexpr float GAMEOVER_COVER_TIME = 3.0f;

}  // namespace

void StoryManager::Start() {
    if (m_GameUiController && m_GameUiController->m_SelectMessage)
        m_GameUiController->m_SelectMessage->set_active(false);
    SetStorySeqBtnObject(false);
    if (m_HandGesture && m_HandGesture->rect()) hand_rest_ = m_HandGesture->rect()->anchored_position;
    if (m_HandGesture_new && m_HandGesture_new->rect())
        hand_new_rest_ = m_HandGesture_new->rect()->anchored_position;
    HideHandGestures();
    if (m_VirtualCamera) normal_lens_ = m_VirtualCamera->lens_ortho_size();
    InitStory();
    Invoke("Start_Mainscene", START_DELAY);
}

// The resume table. Every fin below the first chapter resumes a new story; every fin past
// the last has no part to start, so the field is free.
StoryManager::Resume StoryManager::ResumeOf(int32_t fin) {
    if (fin < 0) return {EN_ISLANDNUM::FIRSTISLAND, EN_CP_IDX::CP1_1};
    switch (fin) {
    case 0: return {EN_ISLANDNUM::Cossack, EN_CP_IDX::CP2_1_1};
    case 1: return {EN_ISLANDNUM::Cossack, EN_CP_IDX::CP2_2_1};
    case 2: return {EN_ISLANDNUM::DADAN, EN_CP_IDX::CP3_1_1};
    case 3: return {EN_ISLANDNUM::MITURIN, EN_CP_IDX::CP3_2_1};
    case 4: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP3_3_1};
    case 5: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP3_4_1};
    case 6: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP4_1_1};
    case 7: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP4_2_1};
    case 8: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP4_3_1};
    case 9: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP4_4_1};
    case 10: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP5_1_1};
    case 11: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP5_2_1};
    case 12: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP5_3_1};
    case 13: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP5_4_1};
    case 14: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP6_1_1};
    default: return {EN_ISLANDNUM::NONE_SET, EN_CP_IDX::CP1_1};
    }
}

void StoryManager::Start_CheckTutorial() {
    PUB_Set_KEY_FIN_EVCPNUM(Common::Get_SlotInt(Common::KEY_FINEVCPNUM, -1), false);
    // A fin below -1 is damage; like -1 it means nothing is finished.
    const int32_t fin = m_KEY_FIN_EVCPNUM;
    if (fin < -1 || fin >= CHAPTER_COUNT)
        gb::log::warning("finished chapter " + std::to_string(fin) + " lies outside the story; " +
                         (fin < 0 ? "it resumes as a new story" : "the story stays idle"));
    const Resume resume = ResumeOf(fin);
    if (resume.island != EN_ISLANDNUM::NONE_SET && m_GameUiController)
        m_GameUiController->PUB_UPDMoveMap(resume.island, false);
    if (fin >= FIN_OVER_CP) StoryMainEvent_OverCp(fin);
    m_CntSequence = 0;
    // Past the last chapter the next chapter number has no script (and must not overflow).
    const int32_t chapter = fin < 0 ? 0 : (fin >= CHAPTER_COUNT - 1 ? CHAPTER_COUNT : fin + 1);
    PUB_StoryMainEvent(static_cast<EN_CP_NUM>(chapter), resume.part);
}

void StoryManager::StoryMainEvent_OverCp(int32_t fin) {
    if (m_OverCp) m_OverCp(fin);
}

void StoryManager::Start_Mainscene() {
    if (m_Gameover) {
        if (m_BattleFlogObject) m_BattleFlogObject->set_active(false);
        if (m_BattleFlog_Shadow) m_BattleFlog_Shadow->set_active(false);
        if (m_BattleFlogObject) m_BattleFlogObject->set_active(true);
        Invoke("Invoke_gameover", GAMEOVER_FROG_BACK);
        m_Gameover = false;
    }
    Start_CheckTutorial();
    if (!m_GameUiController) return;
    const int32_t fin = m_KEY_FIN_EVCPNUM;
    EN_ISLANDNUM island = m_GameUiController->PUB_GetKEY_STORY_OLDMAP();
    if (island == EN_ISLANDNUM::KAITEISHINDEN && fin > FIN_AFTER_TEMPLE) {
        island = EN_ISLANDNUM::THE_PADOC;
        m_GameUiController->PUB_UPDMoveMap(island, false);
    }
    if (fin == FIN_RECOLLECTION) {
        CamBlockChange(false);
        return;
    }
    PlaceHero(island);
}

void StoryManager::PlaceHero(EN_ISLANDNUM island) {
    const auto index = static_cast<size_t>(island);
    gb::Object* start = index < m_StartPos.size() ? m_StartPos[index] : nullptr;
    if (!start) {
        gb::log::warning("island " + std::string(NameOf(island)) +
                         " has no start position in this scene yet; the hero stays where the map put him");
    } else if (m_Player) {
        m_Player->object().set_position(start->position());
    }
    CamBlockChange(island != EN_ISLANDNUM::MITURIN && island != EN_ISLANDNUM::KAITEISHINDEN);
    // On entry the banner waits for the loading cover, less the time an app wake takes.
    if (m_IslandBanner) m_IslandBanner->PUB_IslandShow(island, true, true);
}

// The camera-block object comes with the island maps; the field controller switches it.
void StoryManager::CamBlockChange(bool shown) {
    if (m_GameUiController) m_GameUiController->call_method("PUB_CamBlockChange", shown);
}

void StoryManager::PUB_GameOverNotification(EN_KIND_BATTLEOBJ kind) {
    if (kind != EN_KIND_BATTLEOBJ::VS_DOROHEDORO) return;
    m_Gameover = true;
    Change_Joystick(false);
    if (m_BattleFlog) m_BattleFlog->call_method("PUB_FinBattle");
}

void StoryManager::PUB_GameOverWindowClose() {
    if (m_GameUiController && m_GameUiController->m_DayNightManager)
        m_GameUiController->m_DayNightManager->call_method("PUB_PlayStop2Play");
    if (m_Player) m_Player->PUB_ClearPetObj();
    Change_Joystick(true);
    Set_StorySeqBtn(false);
    if (m_LoadManager) m_LoadManager->PUB_DispMoveImage(GAMEOVER_COVER_TIME, true);
    Invoke("Start_Mainscene", RESTART_DELAY);
}

void StoryManager::Invoke_gameover() {
    if (m_BattleFlogObject && pos_CP5_2_VSFlog_BattleFlagController)
        m_BattleFlogObject->set_position(pos_CP5_2_VSFlog_BattleFlagController->position());
}

// The prompt opens once per installation; whenever it does not open now (asked before, or no
// prompt in the scene) the player gets the stick and the clock back at once instead of being
// left without controls.
void StoryManager::OpenReviewWindow() {
    gb::SaveStore* store = Common::Store();
    const bool asked_before = store && store->get_bool(Common::KEY_REVIEW, false);
    Change_Joystick(false);
    Common::Set_SlotInt(Common::KEY_REVIEWSEQ, REVIEWSEQ_DONE);
    const bool opened = !asked_before && m_MainReviewWindow && m_MainReviewWindow->call_method("PUB_Open");
    if (opened) return;
    if (!asked_before) gb::log::warning("the scene has no review prompt to open; the field goes on");
    Change_Joystick(true);
}

void StoryManager::AskReviewLater() {
    Common::Set_SlotInt(Common::KEY_REVIEWSEQ, REVIEWSEQ_DONE);
    Invoke("OpenReviewWindow", REVIEW_DELAY);
}

void StoryManager::ReviewOnArrival() {
    if (Common::Get_SlotInt(Common::KEY_REVIEWSEQ, REVIEWSEQ_DUE) != REVIEWSEQ_DUE) return;
    if (IsInvoking("OpenReviewWindow")) return;
    const float wait =
        m_GameUiController ? m_GameUiController->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME) : 0.0f;
    Invoke("OpenReviewWindow", wait);
}

}  // namespace gb::game
