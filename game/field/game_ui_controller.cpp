/*
 * Starts the field's hub, publishes its callable methods and carries the operations that other
 * components use for saving, sound, pause, place and information text. The constructor binds names
 * first; OnEnable then sets the language and Start loads the state, fills the display and
 * schedules OnSave, which keeps rescheduling itself. Place and information text are written to the
 * save slot as they change, while OnSave flushes the store at intervals. Sound calls and calls to
 * linked components do nothing while their link is unset.
 */
#include "game/field/game_ui_controller.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "game/field/main_player_controller.h"
#include "game/field/tap_effect.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/load_time.h"
#include "game/foundation/localize.h"
#include "game/foundation/text_keys.h"
#include "game/menus/main_dress_window.h"
#include "game/title/load_manager.h"
#include "game/ui_anim/ani_move_x.h"

namespace gb::game {
namespace {

// Islands and areas run from FIRSTISLAND (0) to AREA_G_DOUKUTU_FIRST (12).
constexpr int32_t ISLAND_NUM = 13;
// Compilation stops if value 12 has no name in the enum. A value added after 12 goes unnoticed, so
// ISLAND_NUM must be raised along with it.
static_assert(!NameOf(static_cast<EN_ISLANDNUM>(ISLAND_NUM - 1)).empty());

// Frogs handed to the collector and the dresses an early version forgot to give for them.
struct FrogDressReward {
    // Exclusive bound: the row applies from frogs_above + 1 frogs.
    int32_t frogs_above;
    // A count, not an id: dresses 0 to dresses - 1 are given.
    int32_t dresses;
};
// Highest bound first, because RunBugFix1 stops at the first row that fits. With 5 frogs, 6 is not
// exceeded but 3 is, giving dresses 0 and 1; with 0 frogs no row fits.
constexpr FrogDressReward FROG_DRESS_REWARDS[] = {{6, 3}, {3, 2}, {0, 1}};

}  // namespace

GameUiController::GameUiController() : Component("GameUiController") {
    BindMethods();
    BindCheckSelectMethods();
    BindFishingMethods();
}

// The strings are the names other components call by, so renaming one here breaks its callers
// without a compile error. Flags arrive as an int, with nonzero meaning true.
void GameUiController::BindMethods() {
    // The spawner's area sensors report the fishing area the hero entered.
    bind_method_int("PUB_SetNowAreaIdx", [this](int num) { PUB_SetNowAreaIdx(num); });
    bind_method_int("PUB_CamBlockChange", [this](int mode) { PUB_CamBlockChange(mode != 0); });
    bind_method("BTN_MV_FishMode", [this] { BTN_MV_FishMode(); });
    bind_method("BTN_FS_MoveMode", [this] { BTN_FS_MoveMode(); });
    bind_method("BTN_MV_ShioRide", [this] { BTN_MV_ShioRide(false); });
    bind_method("BTN_Title", [this] { BTN_Title(); });
    bind_method("PUB_PoseStart", [this] { PUB_PoseStart(); });
    bind_method("PUB_PoseEnd", [this] { PUB_PoseEnd(); });
    bind_method("OnSave", [this] { OnSave(); });
}

// The language has to be set before Start fetches the captions, which are looked up once there and
// not refreshed by this method.
void GameUiController::OnEnable() {
    Localize::SetLocalizeKey(
        Common::Get_GlobalIndex(Common::KEY_LANG, 0, static_cast<int32_t>(EN_LANG::NUM)));
}

// Order matters: the gold is loaded before ShowGold draws it, and the language is already chosen
// by OnEnable.
void GameUiController::Start() {
    LoadShip();
    LoadGold();
    ShowStartBars();
    StartCatchView();
    m_SearchBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::BTN_CHECK));
    m_SearchBtn.FadeTo(DIM_ALPHA, FADE_TIME);
    m_LoadTime = GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME);
    m_LoadTime_Fin = GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN);
    m_LoadTime_AppWake = GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_APPWAKE);
    SetCaptions();
    ShowInfomationLabel(Common::Get_SlotString(Common::KEY_INFOTEXT, NameOf(EN_STR_KEY_INFO::INFO_CP1_1)));
    ShowGold(m_Gold);
    InitMenuWindows();
    RunBugFix1();
    Invoke("OnSave", Common::SAVE_TIME_INTERVAL);
}

void GameUiController::FixedUpdate() {
    if (m_SafeArea && engine().ui().primary_pressed_this_frame())
        m_TapEffects.Show(engine(), *m_SafeArea, engine().ui().primary_press_point());
    if (m_AdsTimerExec) StepAdsTimer(gb::kFixedStep);
}

void GameUiController::SetCaptions() {
    m_MenuBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::LBL_TAB_RADY));
    m_MapBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::LBL_TAB_MAP));
    m_EsaBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::LBL_TAB_BITE));
    m_LodBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::LBL_TAB_LOD));
    m_FixBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::LBL_TAB_FIX));
    m_ExitBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::LBL_TAB_EXIT));
    m_RadyBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::LBL_TAB_MV_FISHING));
    m_FishingBtn.SetCaption(Localize::Get(EN_STR_KEY_UI::LBL_TAB_FISHING));
    m_SerchStr = Localize::Get(EN_STR_KEY_UI::SERCH_STR);
}

// An early version gave no dresses for the golden frogs handed over; saves from it get them once.
void GameUiController::RunBugFix1() {
    gb::SaveStore* store = Common::Store();
    // Without the dress window the flag stays unset, so the dresses are not lost.
    if (!store || !m_DressList || store->get_bool(Common::KEY_BUGFIX1, false)) return;
    // Set before the frogs are counted, so a save with no frogs is marked too and frogs handed
    // over later never bring dresses through this path.
    store->set_bool(Common::KEY_BUGFIX1, true);
    const int32_t frogs = Common::Get_SlotInt(Common::KEY_IMPORTANT_GOLDFLOG_GIVE, 0);
    for (const FrogDressReward& reward : FROG_DRESS_REWARDS) {
        if (frogs <= reward.frogs_above) continue;
        for (int32_t dress = 0; dress < reward.dresses; ++dress)
            m_DressList->PUB_DressUpdate(dress);
        return;
    }
}

// Each run schedules the next one, even without a store, so the cycle goes on once Start has begun
// it.
void GameUiController::OnSave() {
    if (gb::SaveStore* store = Common::Store()) store->flush();
    Invoke("OnSave", Common::SAVE_TIME_INTERVAL);
}

// The slot and the cached member change together; otherwise PUB_GetKEY_STORY_OLDMAP would keep
// returning the old island.
void GameUiController::PUB_UPDMoveMap(EN_ISLANDNUM move, bool FlagNameShow) {
    Common::Set_SlotInt(Common::KEY_STORY_OLDMAP, static_cast<int32_t>(move));
    m_KEY_STORY_OLDMAP = move;
    if (FlagNameShow) CallLink(m_StageNameView, "PUB_IslandShow", static_cast<int>(move));
}

void GameUiController::PUB_CamBlockChange(bool mode) {
    if (m_CamBlock) m_CamBlock->set_active(mode);
}

// NONE_SET means not read yet: the first call takes the island from the slot, later calls use the
// member.
EN_ISLANDNUM GameUiController::PUB_GetKEY_STORY_OLDMAP() {
    if (m_KEY_STORY_OLDMAP == EN_ISLANDNUM::NONE_SET)
        m_KEY_STORY_OLDMAP =
            static_cast<EN_ISLANDNUM>(Common::Get_SlotIndex(Common::KEY_STORY_OLDMAP, 0, ISLAND_NUM));
    return m_KEY_STORY_OLDMAP;
}

// The key's name is stored rather than its number, so reordering the enum leaves saved texts
// valid.
void GameUiController::PUB_UPDInfomationLabelText(EN_STR_KEY_INFO InfotextEN) {
    const std::string_view key = NameOf(InfotextEN);
    Common::Set_SlotString(Common::KEY_INFOTEXT, key);
    ShowInfomationLabel(key);
}

void GameUiController::ShowInfomationLabel(std::string_view key) {
    if (!ValueOf<EN_STR_KEY_INFO>(key)) {
        gb::log::warning("stored information text \"" + std::string(key) +
                         "\" is no information key; showing " +
                         std::string(NameOf(EN_STR_KEY_INFO::INFO_CP1_1)));
        key = NameOf(EN_STR_KEY_INFO::INFO_CP1_1);
    }
    if (!m_InfoText) return;
    m_InfoText->set_text(Localize::GetMes(key));
    // The width is measured after set_text, since the ticker needs the length of the new message.
    if (m_InfoTicker) m_InfoTicker->PUB_UpdateInfoMes(m_InfoText->preferred_size().x);
}

EN_PRM_MODE GameUiController::PUB_GetPlayerMode() const {
    return m_Player ? m_Player->m_Mode : m_PlayerMode;
}

void GameUiController::PUB_PlaySE(EN_SE se, float vol) {
    if (m_AudioMng) m_AudioMng->PUB_PlaySE(se, vol);
}

void GameUiController::PUB_PlayBGM(EN_BGM bgm) {
    if (m_AudioMng) m_AudioMng->PUB_PlayBGM(bgm, 1.0f);
}

void GameUiController::PUB_StopBGM() {
    if (m_AudioMng) m_AudioMng->PUB_StopBGM();
}

void GameUiController::PUB_FootStepPlay(bool mode) {
    if (m_AudioMng) m_AudioMng->PUB_PlayFT(mode);
}

// The mode is remembered even when no audio manager is linked.
void GameUiController::PUB_RodMovePlay(bool mode) {
    m_RodMovePlayMode = mode;
    if (m_AudioMng) m_AudioMng->PUB_PlayROD(mode);
}

float GameUiController::PUB_GetLoadTime(Common::EN_KIND_LOADTIME kind) const {
    switch (kind) {
        case Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN:
            return m_LoadTime_Fin;
        case Common::EN_KIND_LOADTIME::KIND_LOADTIME_APPWAKE:
            return m_LoadTime_AppWake;
        case Common::EN_KIND_LOADTIME::KIND_LOADTIME:
            break;
    }
    // Also serves a value outside the named cases.
    return m_LoadTime;
}

void GameUiController::PUB_PoseStart() {
    PUB_StopBGM();
    engine().clock().set_time_scale(0.0f);
}

// Time returns to full speed whatever the scale was before, so pauses do not nest: one call ends
// any number of PUB_PoseStart calls.
void GameUiController::PUB_PoseEnd() {
    PUB_PlayBGM(EN_BGM::E00_NULL);
    engine().clock().set_time_scale(1.0f);
}

void GameUiController::BTN_Title() {
    if (m_LoadManager) m_LoadManager->PUB_BackTitle();
}

// Only one int can be passed, so two values come packed by LinkPair: 2 and 1 become 2001. The
// second must stay within 0 to 999 to be split off again.
void GameUiController::CallLink(gb::Component* link, std::string_view method, std::optional<int> argument) {
    if (link) link->call_required(method, argument);
}

}  // namespace gb::game
