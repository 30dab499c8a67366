// Chapter 2, part CP2_1_1: the Brave follows the hero through the town of Cossack, the first
// purchase in the shop is the lesson, the materials tutorial follows, and the day clock starts
// running. Steps follow the part's table one by one; the shop sets steps 1 and 3 itself.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/menus/main_mat_tutorial_window.h"
#include "game/story/chapter2_cast.h"
#include "game/story/chapter2_parts.h"
#include "game/story/story_manager.h"
#include "game/title/load_manager.h"
#include "game/world/disp_change_manager.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t FIN_CP1 = 1;
constexpr int32_t NOON = 12;
constexpr float COVER_TIME = 2.0f;
constexpr float COVER_UP = 1.0f;        // the walk outside happens behind the cover
constexpr float STEP_OUTSIDE = 0.1f;
constexpr float BESIDE_BRAVE = 1.5f;    // the hero stands this far left of the Brave

// The Brave follows the hero into town; the shop waits for the first purchase; the house and
// the inn refuse entry until then.
void ArriveInTown(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    GameUiController& ui = *sm.m_GameUiController;
    c.m_CP2_1_Time->set_active(false);
    c.clock->PUB_Set_Flag_StopTime(true);
    sm.TimeStopFlag_Change_Joystick = true;
    c.CaptainAtCossack();
    c.brave.body()->set_position(c.m_CP1_7_CossackBravePos->position());
    c.captain.SetStoryText(Line::CP02_1_7, c.brave);
    c.brave.BlockTalk(true);
    c.BraveWalker().Face(false);
    c.brave.Suppress(true);
    c.BraveFollows(true);
    ui.PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP2_1);
    if (ui.m_MainShopWindow) ui.m_MainShopWindow->call_required("PUB_FlagStoryAct");
    Chapter2Cast::CloseWarps(c.m_CP2_1_Warps, true, Line::CP02_1_10);
}

void Bought(Chapter2Cast& c) {
    c.sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CP1, false);
    c.BraveFollows(false);
    c.sm.Set_StorySeqBtn(true);
    c.brave.Face();
    c.BraveSays(Line::CP02_1_2);
}

// Behind the loading cover the two step out beside each other; the cover's own time runs
// the next step.
void StepOutside(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    if (sm.m_LoadManager) sm.m_LoadManager->PUB_DispMoveImage(COVER_TIME, true);
    const float load = sm.m_GameUiController->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN);
    gb::TweenSystem& tweens = sm.engine().tweens();
    const gb::Vec3 brave_at = c.m_CP2_1_BravePos->position();
    const gb::Vec3 hero_at{brave_at.x - BESIDE_BRAVE, brave_at.y, brave_at.z};
    tweens.sequence(sm.object())
        .append_interval(COVER_UP)
        .append(tweens.move(sm.m_Player->object(), hero_at, STEP_OUTSIDE))
        .join(tweens.move(*c.brave.body(), brave_at, STEP_OUTSIDE))
        .append_callback([&c] {
            c.HeroWalker().Face(true);
            c.BraveWalker().Face(false);
            c.brave.Exit(false, false);
            Chapter2Cast::CloseWarps(c.m_CP2_1_Warps, false, Line::CP02_1_10);
        })
        .append_interval(std::max(load - COVER_UP - STEP_OUTSIDE, 0.0f))
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

// The tutorial lies under the story's canvas: the story-advance button steps aside while it is open.
void OpenMaterials(Chapter2Cast& c) {
    c.sm.SetStorySeqBtnObject(false);
    c.m_TutorialWindow->BTN_FirstTutoriarOpen();
}

void StartTheClock(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    c.brave.Suppress(false);
    c.brave.Exit(true, false);
    c.clock->PUB_Set_GameTime(NOON, false, false);
    c.clock->PUB_Set_Flag_StopTime(false);
    c.m_CP2_1_Time->set_active(true);
    sm.TimeStopFlag_Change_Joystick = false;
    sm.Set_StorySeqBtn(false);
}

}  // namespace

void BuildCp2Town(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    StoryPart part(EN_CP_NUM::CP2_1, EN_CP_IDX::CP2_1_1);
    part.step([&c] { ArriveInTown(c); }, Handover::Window())
        .step(
            [&c] {
                c.sm.Set_StorySeqBtn(true);
                c.brave.Face();
                c.BraveSays(Line::CP02_1_1);
            },
            Handover::Tap())
        .step(
            [&c] {
                c.sm.Set_StorySeqBtn(false);
                c.brave.Exit(false, false);
            },
            Handover::Window())
        .step([&c] { Bought(c); }, Handover::Tap())
        .step([&c] { c.BraveSays(Line::CP02_1_3); }, Handover::Tap())
        .step([&c] { c.BraveSays(Line::CP02_1_8); }, Handover::Tap())
        .step([&c] { StepOutside(c); }, Handover::Sequence())
        .step(
            [&c] {
                c.brave.Face();
                c.BraveSays(Line::CP02_1_9);
            },
            Handover::Tap())
        .step([&c] { OpenMaterials(c); }, Handover::Press(EN_ACTSTORY_KIND::TUTORIALWINNDOW))
        .step(
            [&c] {
                c.sm.SetStorySeqBtnObject(true);
                c.BraveSays(Line::CP02_1_4);
            },
            Handover::Tap())
        .step([&c] { c.BraveSays(Line::CP02_1_5); }, Handover::Tap())
        .step([&c] { StartTheClock(c); }, Handover::NextChapter(EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_1));
    sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
