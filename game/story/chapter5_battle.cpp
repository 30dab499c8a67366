// Part CP5_3_1. Step 0 is where the story resumes with the battle's chapter recorded, and
// where a lost battle starts again: in front of the temple portal.
#include "game/story/chapter5_battle.h"

#include <array>
#include <string>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/tween_system.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/common.h"
#include "game/story/message_manager.h"
#include "game/story/story_follower.h"
#include "game/story/story_manager.h"
#include "game/story/story_part.h"
#include "game/story/story_person.h"
#include "game/story/story_start_senser.h"
#include "game/story/story_walker.h"
#include "game/title/load_manager.h"
#include "game/world/disp_change_manager.h"
#include "game/world/stage_name_view.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr float COVER_TIME = 2.0f;
constexpr float COVER_UP = 1.0f;
constexpr float BLACK_TIME = 3.0f;
constexpr float WARP_ABOVE = 0.5f;
constexpr float WARP_IN = 0.5f;
constexpr float AFTER_WARP = 1.0f;
constexpr float AFTER_DEFEAT = 0.5f;
constexpr int BRAVE_WORRIED_FACE = 4;
constexpr int BRAVE_TALK_FACE = 1;
constexpr int32_t FIN_BATTLE_WON = 13;
constexpr int32_t STEP_FIELD = 10;
constexpr int32_t STEP_DEFEAT = 20;
// The whole pond and its shore in view: at the field's own lens the frog would be off screen.
constexpr float BATTLE_LENS = StoryManager::OUT_M_OrthographicSize;

// Everything of the battle's part the scene must hold, found once when it is built.
class Chapter5BattleCast : public gb::Component {
public:
    Chapter5BattleCast(StoryCast& cast, StoryManager& story)
        : gb::Component("Chapter5BattleCast"),
          sm(story),
          brave(cast.Need("m_CP1_1_pepoleController"), story.m_MessageManager),
          m_CP1_1_Camera(cast.Need("m_CP1_1_Camera")),
          portal(cast.NeedComponent<StoryStartSenser>("CP5_2_KaiteiShindenPortal_storyStartSenser")),
          CP5_2_VS_CameraPos(cast.Need("CP5_2_VS_CameraPos")),
          CP5_2_VSPlayer_StartPos(cast.Need("CP5_2_VSPlayer_StartPos")),
          clockTab(cast.Need("TimeTab")),
          clock(cast.NeedComponent<DispChangeManager>("Systems")) {
        battleHome = cast.Need("pos_CP5_2_VSFlog_BattleFlagController");
        storyFrog = story.engine().find("m_CP5_4Flog_Animator");
        braveFollower = brave.Follower();
        if (!braveFollower && brave.body()) braveFollower = brave.body()->get_component<StoryFollower>();
    }

    bool complete() const {
        const std::array<const void*, 8> needed{brave.body(),       m_CP1_1_Camera, portal,
                                                CP5_2_VS_CameraPos, CP5_2_VSPlayer_StartPos, clockTab,
                                                clock,              sm.m_MessageManager};
        for (const void* one : needed) {
            if (!one) return false;
        }
        return battleHome && sm.m_Player && sm.m_GameUiController && sm.m_BattleFlog && sm.m_BattleFlogObject;
    }

    StoryWalker BraveWalker() const { return StoryWalker::Person(*brave.body(), *m_CP1_1_Camera); }
    StoryWalker HeroWalker() const { return StoryWalker::Hero(*sm.m_Player); }

    StoryManager& sm;
    StoryPerson brave;
    PetFollower* braveFollower = nullptr;
    gb::Object* m_CP1_1_Camera;
    StoryStartSenser* portal;
    gb::Object* CP5_2_VS_CameraPos;
    gb::Object* CP5_2_VSPlayer_StartPos;
    gb::Object* clockTab;
    gb::Object* battleHome = nullptr;
    // The temple's frog of the story's scenes, when the scene has one: the battle frog takes its
    // place for the battle and gives it back after.
    gb::Object* storyFrog = nullptr;
    DispChangeManager* clock;
};

// The chapter's common start, which the rest of chapter 5 binds on the story by name.
void Cp5Init(Chapter5BattleCast& c) {
    c.sm.Set_ChangeUpCineCam(false, StoryManager::DEF_OrthographicSize, false);
    c.sm.m_BattleFlogObject->set_active(false);
    c.sm.call_required("PUB_StoryMainEvent_Cp5_Init");
}

void BehindTheCover(Chapter5BattleCast& c) {
    StoryManager& sm = c.sm;
    sm.m_GameUiController->PUB_StopBGM();
    sm.Change_Joystick(false);
    sm.Set_StorySeqBtn(true);
    if (sm.m_LoadManager) sm.m_LoadManager->PUB_DispMoveImage(COVER_TIME, true);
}

// The hero warps in beside the Brave; the next step runs a second after he shows.
void WarpIn(Chapter5BattleCast& c) {
    StoryManager& sm = c.sm;
    c.brave.FaceSelect(BRAVE_WORRIED_FACE);
    c.BraveWalker().Face(false);
    sm.m_MessageManager->PUB_MessageOff();
    gb::Object& hero = sm.m_Player->object();
    const gb::Vec3 at = c.CP5_2_VSPlayer_StartPos->position();
    hero.set_position(at);
    gb::Object* effect = sm.engine().find("m_WarpEffect");
    if (effect) {
        effect->set_position({at.x, at.y + WARP_ABOVE, at.z});
        effect->set_active(true);
    }
    gb::TweenSystem& tweens = sm.engine().tweens();
    tweens.sequence(sm.object())
        .append_interval(WARP_IN)
        .append_callback([&hero] { hero.set_active(true); })
        .append_interval(AFTER_WARP)
        .append_callback([&sm, effect] {
            if (effect) effect->set_active(false);
            sm.PUB_StorySeq();
        });
}

void IntoTheField(Chapter5BattleCast& c) {
    StoryManager& sm = c.sm;
    sm.SetCameraFollow(c.CP5_2_VS_CameraPos);
    sm.Set_ChangeUpCineCam(true, BATTLE_LENS, false);
    sm.Change_Joystick(true);
    sm.Set_StorySeqBtn(false);
    c.brave.Exit(false, false);
    if (c.braveFollower) sm.m_Player->PUB_SetPetObj(*c.braveFollower);
    sm.m_CntSequence = STEP_FIELD;
}

// The clock stays held for the whole battle, whatever the stick does.
void BattleStarts(Chapter5BattleCast& c) {
    StoryManager& sm = c.sm;
    c.clockTab->set_active(false);
    c.clock->PUB_Set_Flag_StopTime(true);
    sm.TimeStopFlag_Change_Joystick = true;
    if (c.storyFrog) c.storyFrog->set_active(false);
    gb::Object& frog = *sm.m_BattleFlogObject;
    frog.set_position(c.battleHome->position());
    frog.set_active(true);
    sm.m_GameUiController->PUB_PlayBGM(EN_BGM::E03_BATTLE);
    if (sm.m_IslandBanner) sm.m_IslandBanner->PUB_VSShow(EN_VS_NAME::E01_VS_DOROHEDORO);
    sm.m_BattleFlog->call_required("PUB_BattleStart");
}

void FrogDefeated(Chapter5BattleCast& c) {
    StoryManager& sm = c.sm;
    sm.m_GameUiController->PUB_StopBGM();
    sm.Change_Joystick(false);
    sm.Set_StorySeqBtn(true);
    sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_BATTLE_WON, false);
    sm.Set_ChangeUpCineCam(false, StoryManager::DEF_OrthographicSize, false);
    if (sm.m_LoadManager) sm.m_LoadManager->PUB_DispMoveImage(BLACK_TIME, false);
    sm.m_Player->PUB_ClearPetObj();
}

// Behind the black screen the temple's frog takes the defeated one's place for what follows.
void HandOverTheFrog(Chapter5BattleCast& c) {
    gb::Object& frog = *c.sm.m_BattleFlogObject;
    if (c.storyFrog) {
        c.storyFrog->set_position(frog.position());
        c.storyFrog->set_active(true);
    }
    frog.set_active(false);
}

}  // namespace

void BuildChapter5Battle(StoryManager& sm, StoryCast& cast) {
    // The cast lives as long as the scene's story, whose steps refer to it.
    auto& c = sm.object().add_component<Chapter5BattleCast>(cast, sm);
    if (!c.complete()) return;
    GameUiController& ui = *sm.m_GameUiController;
    StoryPart part(EN_CP_NUM::CP5_3, EN_CP_IDX::CP5_3_1);
    part.step(
            [&c, &ui] {
                Cp5Init(c);
                ui.PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP5_3);
            },
            Handover::Sensor(c.portal, EN_CP_NUM::CP5_3, EN_CP_IDX::CP5_3_1, 1))
        .step([&c] { BehindTheCover(c); }, Handover::Timer(COVER_UP))
        .step(
            [&c] {
                c.sm.SetCameraFollow(c.CP5_2_VS_CameraPos);
                c.HeroWalker().Face(true);
                c.brave.Suppress(true);
            },
            Handover::Timer(ui.PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN) - COVER_UP))
        .step([&c] { WarpIn(c); }, Handover::Sequence())
        .step(
            [&c] {
                c.brave.FaceSelect(BRAVE_TALK_FACE);
                c.sm.ShowLine(*c.m_CP1_1_Camera, Line::CP05_3_11);
                c.sm.m_CntSequence = STEP_FIELD - 1;
            },
            Handover::Tap());
    for (int32_t empty = 5; empty < STEP_FIELD; ++empty)
        part.empty_step();
    part.step([&c] { IntoTheField(c); }, Handover::AtOnce())
        .step([&c] { BattleStarts(c); }, Handover::Window());
    for (int32_t empty = 12; empty < STEP_DEFEAT; ++empty)
        part.empty_step();
    part.step([&c] { FrogDefeated(c); }, Handover::Timer(AFTER_DEFEAT))
        .step([&c] { HandOverTheFrog(c); }, Handover::NextChapter(EN_CP_NUM::CP5_4, EN_CP_IDX::CP5_4_1));
    sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
