// Chapter 1, the fishing lesson: the Brave takes the hero to the water, shows him how to aim
// at the tutorial fish, cast and land it, and lets him try again for as long as it gets away.
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/fade.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas_group.h"
#include "game/field/fish_gage_controller.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/story/chapter1_cast.h"
#include "game/story/story_manager.h"
#include "game/story/story_walker.h"
#include "game/story/story_start_senser.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr float SHADOW_ALPHA = 0.69803923f;  // 178 of 255, as the lost fish shows again
constexpr float SHADOW_SHOW_TIME = 1.0f;
// Times both the walk's tweens and the first step's timer, so the Brave's first line comes as the
// two arrive.
constexpr float WALK_TO_WATER = 2.0f;
constexpr float BUTTON_FADE = 0.1f;
constexpr gb::Vec2 AIM_PUSH{-256.0f, -256.0f};  // the pointer shows the stick pushed down and left
constexpr float HAND_BACK_TIME = 0.1f;
constexpr float HAND_FADE_SHORT = 0.5f;
constexpr float HAND_FADE_LONG = 1.0f;
// These three are positions in the part built below, counted from 0. Adding or removing a step
// before one of them means changing its number as well.
constexpr int32_t STEP_AIMED = 3;
constexpr int32_t STEP_EXPLAINED = 6;
constexpr int32_t STEP_WAIT_FOR_CATCH = 12;

// The move tweens only shift positions, so the walking state is switched by hand: on as the walk
// starts, off in the step after it.
void MoveFlags(Chapter1Cast& c, MainPlayerController& hero, bool on) {
    c.BraveWalker().Walking(on);
    StoryWalker::Hero(hero).Walking(on);
}

// The cast button usable again, its icon and name at full strength.
void OfferCast(GameUiController& ui) {
    ui.m_FishingBtn.SetInteractable(true);
    ui.m_FishingBtn.FadeTo(1.0f, BUTTON_FADE);
    ui.m_FishingBtn.FadeNameTo(1.0f, BUTTON_FADE);
}

// The first pointer shows the stick's push towards the water twice and fades.
void ShowHowToAim(StoryManager& sm) {
    gb::Object& hand = *sm.m_HandGesture;
    gb::TweenSystem& tweens = sm.engine().tweens();
    auto* group = hand.get_component<gb::CanvasGroup>();
    // An earlier showing ends pushed aside and fully faded, so place and alpha are reset before
    // the hand appears.
    hand.rect()->anchored_position = {};
    group->set_alpha(1.0f);
    hand.set_active(true);
    // One after the other: push for 1 s, back in 0.1 s, push again for 1 s, fade for 0.5 s, 2.6 s
    // in all. The hand stays active afterwards, only transparent.
    tweens.sequence(hand)
        .append(tweens.anchor_move(hand, AIM_PUSH, 1.0f))
        .append(tweens.anchor_move(hand, {}, HAND_BACK_TIME))
        .append(tweens.anchor_move(hand, AIM_PUSH, 1.0f))
        .append(gb::fade(tweens, hand, *group, 0.0f, HAND_FADE_SHORT));
}

void FadeHands(StoryManager& sm) {
    gb::TweenSystem& tweens = sm.engine().tweens();
    // The two fades start together, not in sequence, and a hand without a canvas group is passed
    // over.
    for (gb::Object* hand : {sm.m_HandGesture, sm.m_HandGesture_new})
        if (auto* group = hand->get_component<gb::CanvasGroup>()) gb::fade(tweens, *hand, *group, 0.0f, HAND_FADE_LONG);
}

// Pause and resume must come in pairs: the explanation pauses the gauge at step 6 and step 12 lets
// it run again.
void GaugePaused(GameUiController& ui, bool paused) {
    if (ui.m_FishGage) ui.m_FishGage->PUB_Set_Flag_GageUpdStop(paused);
}

// Both walk to the water; the Brave turns to the hero as they arrive, and the lesson goes on
// after the walk's time.
void WalkToTheWater(StoryManager& sm, Chapter1Cast& c) {
    GameUiController& ui = *sm.m_GameUiController;
    ui.PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP1_2);
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::Object& shadow = *c.m_CP1_3_TutorialMonsterShadow;
    shadow.set_active(true);
    gb::fade(tweens, shadow, *c.tutorial_sprite, SHADOW_ALPHA, SHADOW_SHOW_TIME);
    c.tutorial_shadow->PUB_SetTRUE_FlagTutorial_NOW();
    sm.Set_StorySeqBtn(true);
    MoveFlags(c, *sm.m_Player, true);
    gb::Object& brave = *c.brave.body();
    // Taken before the move starts; read any later it would no longer be his old place, and dusk
    // would walk him back to the wrong spot.
    c.brave_home = brave.position();
    // The join runs the hero's walk alongside the Brave's. Both take 2 s, so the callback turns
    // the Brave once both have arrived.
    tweens.sequence(sm.object())
        .append(tweens.move(brave, c.m_CP1_3_GoalPos_Pepole->position(), WALK_TO_WATER))
        .join(tweens.move(sm.m_Player->object(), c.m_CP1_3_GoalPos_Player->position(), WALK_TO_WATER))
        .append_callback([&c] { c.BraveWalker().Face(true); });
}

void BraveSays(StoryManager& sm, Chapter1Cast& c, EN_STR_KEY_STORYMES line) {
    c.brave.Face();
    sm.ShowLine(*c.m_CP1_1_Camera, line);
}

}  // namespace

// The steps run long after this function returns and hold references to the manager, the cast and
// the UI, so all three must outlive the part. The sensor pointer is read right here, while
// building, so the cast must already be filled. Each handover names what starts the next step: a
// timer, a tap, a button press or the aim sensor.
void BuildLesson(StoryManager& sm, Chapter1Cast& c) {
    GameUiController& ui = *sm.m_GameUiController;
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_3);
    part.step([&sm, &c] { WalkToTheWater(sm, c); }, Handover::Timer(WALK_TO_WATER))
        .step(
            [&sm, &c, &ui] {
                BraveSays(sm, c, Line::CP01_3_1);
                sm.Set_StorySeqBtn(false);
                // Ends the walking that step 0 switched on.
                MoveFlags(c, *sm.m_Player, false);
                sm.Change_Joystick(false);
                sm.PUB_ChangeTabBlock_MoveMode(false);
                ui.m_RadyBtn.SetInteractable(true);
                ui.m_RadyBtn.FadeNameTo(1.0f, BUTTON_FADE);
                sm.MoveHandGestureNew(sm.HANDfishpos);
            },
            Handover::Press(EN_ACTSTORY_KIND::RADYBTN))
        .step(
            [&sm] {
                sm.ChangeTabBlock_FishMode(false);
                sm.Change_Joystick(true);
                // Hiding comes first, since ShowHowToAim then makes the first hand visible again.
                sm.HideHandGestures();
                ShowHowToAim(sm);
            },
            Handover::Sensor(c.tutorial_senser, EN_CP_NUM::CP1, EN_CP_IDX::CP1_3, STEP_AIMED))
        .step(
            [&sm, &ui] {
                OfferCast(ui);
                // The stick was on only for the aiming step; it goes off again once the sensor
                // reports that the aim is right.
                sm.Change_Joystick(false);
                sm.HideHandGestures();
                sm.MoveHandGestureNew(sm.HANDfishpos);
            },
            Handover::Press(EN_ACTSTORY_KIND::FISHINGBTN))
        .step(
            [&sm] {
                sm.HideHandGestures();
                sm.ChangeTabBlock_FishMode(false);
            },
            Handover::Timer(1.5f))
        .step([] {}, Handover::Jump(STEP_EXPLAINED))
        .step(
            [&sm, &c, &ui] {
                // The gauge stands still through the whole explanation, steps 6 to 11, however
                // long the player takes to tap.
                GaugePaused(ui, true);
                sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_3_9);
            },
            Handover::Timer(4.0f))
        .step(
            [&sm, &c] {
                // The steps from here to step 11 wait for a tap, so the story button is brought in
                // now and put away again at step 12.
                sm.SetStorySeqBtnObject(true);
                sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_3_3);
            },
            Handover::Tap())
        .step([&sm, &c] { sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_3_4); }, Handover::Tap())
        .step(
            [&sm, &c] {
                // This pointer stays up over the next two lines as well, until step 12 hides it.
                sm.MoveHandGestureNew(sm.HANDfishpos);
                sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_3_5);
            },
            Handover::Tap())
        .step([&sm, &c] { sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_3_6); }, Handover::Tap())
        .step([&sm, &c] { sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_3_7); }, Handover::Tap())
        .step(
            [&sm, &c, &ui] {
                sm.HideHandGestures();
                // Step 12, the wait for the catch: the gauge runs again and the player lands the
                // fish. Closing the new fish window leads to step 13, which hands over to dusk;
                // losing the fish leads to step 14.
                GaugePaused(ui, false);
                FadeHands(sm);
                c.brave.Exit(false, false);
                sm.SetStorySeqBtnObject(false);
                OfferCast(ui);
            },
            Handover::Press(EN_ACTSTORY_KIND::NEWFISHWINDOWCLOSEBTN))
        .step([] {}, Handover::NextPart(EN_CP_IDX::CP1_4))
        // The tutorial fish got away: the fishing flow moved the counter on by two.
        .step(
            [&sm, &c] {
                // Step 14, the start of the retry. It is reached only by that jump of the counter,
                // because step 13 leaves the part.
                sm.HideHandGestures();
                sm.ChangeTabBlock_FishMode(false);
                BraveSays(sm, c, Line::CP01_3_8);
            },
            Handover::Timer(3.5f))
        .step(
            [&sm, &ui] {
                OfferCast(ui);
                sm.MoveHandGestureNew(sm.HANDfishpos);
            },
            Handover::Press(EN_ACTSTORY_KIND::FISHINGBTN))
        .step([&sm] { sm.HideHandGestures(); }, Handover::AtOnce())
        .step(
            [&sm, &c, &ui] {
                c.brave.Exit(false, false);
                OfferCast(ui);
                // Puts the counter back to 12 while this step waits, so both outcomes work as they
                // did the first time: closing the window goes on to 13 and dusk, and another lost
                // fish adds two and lands on 14 again. Without it the retry could not repeat.
                sm.m_CntSequence = STEP_WAIT_FOR_CATCH;
            },
            Handover::Press(EN_ACTSTORY_KIND::NEWFISHWINDOWCLOSEBTN));
    // The part is moved into the manager, so no step can be added to it after this.
    sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
