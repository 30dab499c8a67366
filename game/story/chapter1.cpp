// Chapter 1, the opening: the Brave calls the hero over and introduces himself. The later
// parts live in their own files; steps follow the chapter's table one by one.
#include "game/story/chapter1.h"

#include "game/story/chapter1_cast.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/fade.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/fish_kinds.h"
#include "game/foundation/save_keys.h"
#include "game/menus/main_fish_list_window.h"
#include "game/story/story_manager.h"
#include "game/story/story_person.h"
#include "game/story/story_start_senser.h"
#include "game/world/disp_change_manager.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t MORNING = StoryManager::CHANGE_MORNING;
constexpr float HAND_RISE = 500.0f;  // the pointer shows the stick's push upwards
constexpr float HAND_BACK_TIME = 0.1f;
constexpr float HAND_PAUSE = 0.4f;   // from the jump back at 1 s to the second slide at 1.5 s
constexpr float HAND_FADE_TIME = 1.0f;
constexpr int32_t STEP_WAIT_FOR_BRAVE = 5;
constexpr float SHADOW_HIDE_TIME = 0.1f;  // the tutorial fish keeps out of sight until the lesson

// The new story's field: the clock stands at seven, the tutorial fish kinds start uncaught,
// and only the first kind swims until the lesson is over.
void PrepareFirstMorning(StoryManager& sm, Chapter1Cast& c) {
    GameUiController& ui = *sm.m_GameUiController;
    ui.PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP1_1);
    c.clock->PUB_Set_GameTime(MORNING, false, true);
    for (EN_KIND_FISH kind : {EN_KIND_FISH::N001_FUNANGO, EN_KIND_FISH::N002_NAMAZGAS}) {
        Common::Set_SlotInt(Common::GetIndexKey(Common::KEY_FISHGETCNT, static_cast<int32_t>(kind)), 0);
        if (ui.m_FishList) ui.m_FishList->PUB_ClearFishNum(kind);
    }
    c.m_CP2_1_Time->set_active(false);
    c.clock->PUB_Set_Flag_StopTime(true);
    sm.TimeStopFlag_Change_Joystick = true;
    if (FishMakerManager* spawner = ui.m_FishMakerManager) {
        spawner->PUB_Flag_NonActSub(true);
        spawner->PUB_Set_FlagMakeStop(true);
        spawner->PUB_AlwaysOnlyFish(true, EN_KIND_FISH::N001_FUNANGO, false);
    }
    c.m_CP1_7_Capten->set_active(false);  // he and his ship wait at the pier from the last morning on
    c.m_CaptenShip->set_active(false);
    c.brave.Marker(false);
    gb::fade(sm.engine().tweens(), *c.m_CP1_3_TutorialMonsterShadow, *c.tutorial_sprite, 0.0f, SHADOW_HIDE_TIME);
    sm.SetStorySeqBtnObject(true);
    sm.PUB_ChangeTabBlock_MoveMode(false);
}

// The pointer shows the push twice, fades, and then the Brave waits for the hero.
void ShowHowToWalk(StoryManager& sm, Chapter1Cast& c) {
    gb::Object& hand = *sm.m_HandGesture;
    sm.ShowHandGesture(true);
    gb::TweenSystem& tweens = sm.engine().tweens();
    const gb::Vec2 rest = hand.rect()->anchored_position;
    const gb::Vec2 up{rest.x, rest.y + HAND_RISE};
    auto* group = hand.get_component<gb::CanvasGroup>();
    tweens.sequence(hand)
        .append(tweens.anchor_move(hand, up, 1.0f))
        .append(tweens.anchor_move(hand, rest, HAND_BACK_TIME))
        .append_interval(HAND_PAUSE)
        .append(tweens.anchor_move(hand, up, 1.0f))
        .append(gb::fade(tweens, hand, *group, 0.0f, HAND_FADE_TIME))
        .append_callback([&sm, &c, &hand] {
            c.m_CP1_1_storyStartSenser->PUB_Set_SenserBlock(false);
            c.m_CP1_1_storyStartSenser->PUB_FlagAct(EN_CP_NUM::CP1, EN_CP_IDX::CP1_1);
            c.brave.BlockTalk(true);
            sm.m_CntSequence = STEP_WAIT_FOR_BRAVE;
            hand.set_active(false);
        });
}

void BuildFirstMorning(StoryManager& sm, Chapter1Cast& c) {
    GameUiController& ui = *sm.m_GameUiController;
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_1);
    // The load time is the field's, known only once the field has started: read when the step runs.
    part.step(
            [&sm, &c, &ui] {
                PrepareFirstMorning(sm, c);
                sm.Invoke("PUB_StorySeq", ui.PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN));
            },
            Handover::Window())
        .step([&sm, &c] { sm.SetCameraFollow(c.m_CP1_1_Camera); }, Handover::Timer(0.5f))
        .step(
            [&sm, &c] {
                c.brave.Face();
                c.brave.Marker(false);
                sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_1_1);
            },
            Handover::Timer(2.0f))
        .step([&sm] { sm.SetCameraFollow(&sm.m_Player->object()); }, Handover::Timer(1.0f))
        .step(
            [&sm, &c] {
                c.SetHomesActive(false);
                c.brave.Exit(false, true);
                sm.SetStorySeqBtnObject(false);
                ShowHowToWalk(sm, c);
            },
            Handover::Window())
        .step(
            [&sm] {
                sm.Change_Joystick(false);
                sm.HideHandGestures();
                sm.MoveHandGestureNew(sm.HANDSearchBtnpos);
            },
            Handover::AtOnce())
        .step(
            [&c] {
                c.m_CP1_1_storyStartSenser->PUB_Set_SenserBlock(true);
                c.m_CP1_1_storyStartSenser->PUB_FlagAct(EN_CP_NUM::CP1, EN_CP_IDX::CP1_2);
                c.brave.BlockTalk(true);
            },
            Handover::Idle());
    sm.PUB_AddPart(std::move(part));
}

void BuildIntroduction(StoryManager& sm, Chapter1Cast& c) {
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_2);
    part.step(
            [&sm, &c] {
                sm.HideHandGestures();
                c.brave.Suppress(true);
                sm.Change_Joystick(false);
                sm.SetStorySeqBtnObject(true);
                c.brave.Face();
                sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_2_2);
            },
            Handover::Tap())
        .step([&sm, &c] { sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_2_3); }, Handover::Tap())
        .step([&c] { c.brave.Exit(false, false); }, Handover::NextPart(EN_CP_IDX::CP1_3));
    sm.PUB_AddPart(std::move(part));
}

}  // namespace

void BuildChapter1(StoryManager& sm, StoryCast& cast) {
    // The cast lives as long as the scene's story, whose steps refer to it.
    auto& c = sm.object().add_component<Chapter1Cast>(cast, sm.m_MessageManager);
    if (!c.complete() || !sm.m_GameUiController || !sm.m_Player || !sm.m_HandGesture) return;
    BuildFirstMorning(sm, c);
    BuildIntroduction(sm, c);
    BuildLesson(sm, c);
    BuildDusk(sm, c);
    BuildSecondMorning(sm, c);
    BuildRequest(sm, c);
    BuildFirstVoyage(sm, c);
    BuildArrival(sm, c);
}

}  // namespace gb::game
