// Chapter 5, part CP5_4_1: after the battle the Indian warps in and rings the temple's bell;
// the frog wakes from its curse; under the past look Delfina tells what the temple remembers;
// back in the present the Indian and the Brave ask their two questions, and the hero surfaces
// on his ship above the temple, where chapter 6 begins.
#include <algorithm>
#include <array>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/ui_system.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/story/chapter5_cast.h"
#include "game/story/chapter5_parts.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/title/load_manager.h"
#include "game/world/disp_change_manager.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;
using Text = EN_SELECTBUTTON_STORYTEXT;
// Local names for the cast's flags, so a step reads MILLER, NEAR rather than two trues.
constexpr bool MILLER = Chapter5Cast::MILLER;
constexpr bool NEAR = Chapter5Cast::NEAR;

// Surface passes it on as done in the last step, after the island has been set.
constexpr int32_t FIN_RECOLLECTION_DONE = 14;
// Steps 0, 8 and 42 wait this long, without a tap, before the next line is spoken.
constexpr float SETTLE = 3.0f;
// Time from the start of a black message to the step that changes the scene behind it: from 13 to
// 14 for the past, and again from 76 to 77 for the surfacing. If it were shorter than the screen
// needs to go dark, the change would be seen.
constexpr float BLACK_TO_PAST = 1.5f;
// A duration, not a speed: both of his walks take 1.5 s, so a mark set farther off makes him go
// faster.
constexpr float INDIAN_WALK = 1.5f;
// Counted from the moment he stops, so step 7 lasts 1.5 + 3.0 = 4.5 s in all.
constexpr float BELL_RINGS = 3.0f;
// Delfina takes the Indian's place this long after the flash starts; with DELFINA_SPEAKS added,
// step 23 takes 2.0 + 3.5 = 5.5 s.
constexpr float FLASH_TO_DELFINA = 2.0f;
constexpr float DELFINA_SPEAKS = 3.5f;
// Goes to the cover image only; how soon the scene changes under it is set by the IDOUTIME_LOW
// timer of step 41.
constexpr float BACK_COVER = 2.0f;
constexpr float AFTER_WALK = 0.5f;
// This and FROG_WAKES are values of the frog animator's SequenceCnt, set in steps 0 and 8.
constexpr int32_t FROG_LIES = 1;
constexpr int32_t FROG_WAKES = 2;
// Has to be the number of the step that asks the first story question. Step 63 puts it in
// m_CntSequence, so adding or removing a step before that question needs this number changed too:
// one more step in front makes it 66.
constexpr int32_t FIRST_ANSWER_STEP = 65;
constexpr float ANSWERS_ABOVE_EDGE = 140.0f;  // canvas units from the screen's foot to the pair's middle  // a yes goes on at 66, a no falls back to 64

// Where the answer buttons' parent stood before the recollection's questions moved it.
struct AnswersPlace : gb::Component {
    // A component on the story manager's object, so the place outlasts step 42, which moves the
    // answers, until step 77 puts them back.
    AnswersPlace() : gb::Component("AnswersPlace") {}
    // Empty until a move has read a rect; AnswersBack then leaves the buttons alone.
    std::optional<gb::Vec2> remembered;
};

// Both pointers are dereferenced untested; they are in the list that Chapter5Cast::complete()
// checks.
gb::Object& Answers(const Chapter5Cast& c) {
    return *c.sm.m_GameUiController->m_SelectMessage;
}

// The answer pair over the anchor as the screen shows it once the camera has reached `target`,
// kept inside the screen's lower edge; only the height changes, the pair stays centred.
void MoveAnswersTo(const Chapter5Cast& c, const gb::Object& anchor, const gb::Object& target) {
    gb::Object& answers = Answers(c);
    gb::Object& sm_object = c.sm.object();
    // A component from an earlier run is used again, so the move and AnswersBack share a single
    // one.
    auto* place = sm_object.get_component<AnswersPlace>();
    if (!place) place = &sm_object.add_component<AnswersPlace>();
    // Saved before anything moves. A second move without AnswersBack in between would save the
    // moved place and lose the first one, so the two calls have to alternate.
    if (answers.rect()) place->remembered = answers.rect()->anchored_position;
    gb::Engine& engine = c.sm.engine();
    const gb::Camera* camera = engine.cameras().main_camera();
    // Without a main camera the pair stays where it is, and AnswersBack later writes back the same
    // place.
    if (!camera) return;
    // The camera may still be far from the target, so the anchor is shifted by the same distance,
    // and the camera of this moment sees it where the settled one will. With the camera at y 2,
    // the target at y 10 and the anchor at y 11, settled is 11 + (2 - 10) = 3: one above the
    // camera now, as the anchor is one above the target. A camera already there gives a shift of
    // zero.
    const gb::Vec3 settled = anchor.position() + (camera->object().position() - target.position());
    const gb::UiSystem& ui = engine.ui();
    // From world to screen and on to canvas units, so that it can be compared with
    // ANSWERS_ABOVE_EDGE and the button's place.
    const gb::Vec2 over_anchor = ui.screen_to_canvas(camera->world_to_screen(settled, ui.screen_size()));
    const gb::Vec2 home = gb::canvas_position(answers);
    // The left button stands for the height of the pair, as the parent's own position need not be
    // where the buttons are drawn.
    const gb::Vec2 pair = gb::canvas_point(c.sm.m_GameUiController->m_LeftSelectBtn.m_Button->object());
    // An anchor seen at 90 is lifted to 140, one at 300 stays at 300.
    const float height = std::max(over_anchor.y, ANSWERS_ABOVE_EDGE);
    // The parent moves by as much as the buttons are off. With the parent at y 500, the button at
    // 300 and a height of 140 it goes to 500 + (140 - 300) = 340, and the button comes down to 140
    // with it.
    gb::set_canvas_position(answers, {home.x, home.y + (height - pair.y)});
}

// Counterpart of MoveAnswersTo. If no move was made there is nothing to restore and nothing
// happens; the remembered place is kept, so a repeated call writes the same one again.
void AnswersBack(const Chapter5Cast& c) {
    const auto* place = c.sm.object().get_component<AnswersPlace>();
    gb::Object& answers = Answers(c);
    if (place && place->remembered && answers.rect()) answers.rect()->anchored_position = *place->remembered;
}

std::string Black(EN_DISPBLACKMES_TEXT text) {
    return Localize::GetMes(text);
}

// The facing is set with the place, so a figure put on its mark doesn't keep the direction of its
// last walk; false for right turns it left.
void Place(const StoryWalker& who, const gb::Object& at, bool right) {
    who.body().set_position(at.position());
    who.Face(right);
}

// Everyone before the recollection, the frog lying where it fell.
void AfterTheBattle(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    c.m_DayNightManager->PUB_Set_NoneMusicChange(true);
    // Both persons stay suppressed through the whole part; Surface lifts it again.
    c.brave.Suppress(true);
    c.indian.Suppress(true);
    // The stick is taken away before the hero is put on his mark, so the player can't steer him
    // off it during the 3 s wait.
    c.TalkMode();
    c.brave.body()->set_active(true);
    Place(c.BraveWalker(), *c.CP5_4_KAISOUmae_BravePos, false);
    c.brave.BlockTalk(true);
    gb::Object& frog = c.m_CP5_4Flog_Animator->object();
    frog.set_active(true);
    frog.set_position(c.CP5_4_KAISOUmae_FlogPos->position());
    c.m_CP5_4Flog_Animator->set_int("SequenceCnt", FROG_LIES);
    c.m_CP5_4_StaticIndian->set_active(false);
    c.indian.body()->set_active(true);
    c.indian.BlockTalk(true);
    // Only his direction is set; his place comes in step 5 from WarpIn, which puts him on
    // CP5_2_VSPlayer_StartPos.
    c.IndianWalker().Face(true);
    Place(c.HeroWalker(), *c.CP5_4_KAISOUmae_PlayerPos, false);
    sm.SetCameraFollow(c.CP5_2_VS_CameraPos);
}

// He is hidden until the warp's light brings him.
void IndianWarpsIn(Chapter5Cast& c) {
    c.brave.FaceSelect(4);
    c.BraveWalker().Face(false);
    // The line goes up before the light and waits for no tap: WarpIn runs the next step 1.5 s
    // later.
    c.sm.ShowLine(*c.m_CP1_1_Camera, Line::CP05_4_5, MILLER, NEAR);
    // WarpIn shows him only after its first delay; left visible he would stand about and then jump
    // to the spot.
    c.indian.body()->set_active(false);
    c.WarpIn(*c.indian.body());
}

// He walks up to the frog, raises his staff and the bell rings while he calls.
void IndianRingsTheBell(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    gb::TweenSystem& tweens = sm.engine().tweens();
    c.CloseBubble();
    // Captured by value below: the callbacks run after this function has returned, when a
    // reference to the local would dangle. The cast outlives them, so it can be captured by
    // reference.
    const StoryWalker indian = c.IndianWalker();
    gb::Animator* animator = c.m_CP5_4_Indian_Animator;
    gb::Object* bell = c.m_BellEffect;
    indian.Walking(true);
    tweens.sequence(sm.object())
        .append(tweens.move(indian.body(), c.CP5_4_KAISOUmae_IndianMovePos->position(), INDIAN_WALK))
        .append_callback([&c, indian, animator, bell] {
            indian.Walking(false);
            // The staff's pose comes with his own pictures; a plain townsperson only stops.
            if (animator->has_parameter("Skill")) animator->set_trigger("Skill");
            // Read only now, since the anchor is his child and has moved with him; taken before
            // the walk it would leave the bell's effect at his starting place.
            bell->set_position(c.m_CP3_2_IndianCamera->position());
            bell->set_active(true);
            c.IndianSays(Line::CP05_4_7, MILLER, NEAR);
        })
        .append_interval(BELL_RINGS)
        .append_callback([bell, &sm] {
            // The effect goes before PUB_StorySeq, which ends the step and therefore has to stay
            // last in the sequence.
            bell->set_active(false);
            sm.PUB_StorySeq();
        });
}

// The black message lets the past look come 1.5 s in and moves the story on at its end.
void IntoThePast(Chapter5Cast& c) {
    // Puts back the look that step 11 gave him, so he enters the past without it.
    c.brave.ResetFace();
    c.CloseBubble();
    c.m_LoadManager->PUB_DispBLACKMessage(Black(EN_DISPBLACKMES_TEXT::DISPBLACKMES_CP5_4_1), true, "");
}

void ThePast(Chapter5Cast& c) {
    c.m_DayNightManager->PUB_CHANGEKAISOU(true);
    Place(c.BraveWalker(), *c.CP5_4_KAISOUnow_BravePos, true);
    c.m_CP5_4Flog_Animator->object().set_position(c.CP5_4_KAISOUnow_FlogPos->position());
    Place(c.IndianWalker(), *c.CP5_4_KAISOUnow_IndianPos, false);
    gb::Object& delfina = *c.m_DelfinaPos;
    // She gets her place well before step 23 shows her, so she appears standing on her mark.
    delfina.set_position(c.CP5_4_KAISOUnow_DelfinaPos->position());
    const gb::Vec3 scale = delfina.local_scale();
    // Takes off any mirroring and keeps the size: a scale of (-1, 1, 1) becomes (1, 1, 1), a
    // positive one stays as it is.
    delfina.set_local_scale({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // The camera leaves for the past's own mark. The hero isn't placed here; BackToThePresent puts
    // him on his mark again.
    c.sm.SetCameraFollow(c.CP5_4_KAISOUnow_CameraPos);
}

void DelfinaAppears(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    c.CloseBubble();
    c.brave.FaceSelect(4);
    c.m_LoadManager->PUB_DispWHITEFlash();
    sm.engine()
        .tweens()
        .sequence(sm.object())
        .append_interval(FLASH_TO_DELFINA)
        .append_callback([&c] {
            // She comes and he goes in one callback, so the two change places in the same moment.
            // He stays inactive until BackToThePresent, which is why steps 24 to 40 give lines
            // only to her and the Brave; a line of his there would hang on an inactive figure.
            c.m_DelfinaPos->set_active(true);
            c.indian.body()->set_active(false);
        })
        .append_interval(DELFINA_SPEAKS)
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

// Undoes ThePast and DelfinaAppears under the cover image that step 41 has put up, so the jump of
// the figures and the camera isn't meant to be seen.
void BackToThePresent(Chapter5Cast& c) {
    c.m_DayNightManager->PUB_CHANGEKAISOU(false);
    c.m_DelfinaPos->set_active(false);
    c.indian.body()->set_active(true);
    // The target given here has to be the mark the camera is sent to at the end of this function,
    // or the pair would be placed for another view.
    MoveAnswersTo(c, *c.CP5_4_KAISOUato_SelectMesPos, *c.CP5_2_VS_CameraPos);
    Place(c.BraveWalker(), *c.CP5_4_KAISOUmae_BravePos, false);
    // The frog gets a mark of its own for this scene, while the Indian goes back to where he stood
    // when he rang the bell.
    c.m_CP5_4Flog_Animator->object().set_position(c.CP5_4_KAISOUato_FlogPos->position());
    Place(c.IndianWalker(), *c.CP5_4_KAISOUmae_IndianMovePos, true);
    Place(c.HeroWalker(), *c.CP5_4_KAISOUmae_PlayerPos, false);
    c.sm.SetCameraFollow(c.CP5_2_VS_CameraPos);
}

void IndianStepsAside(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    gb::TweenSystem& tweens = sm.engine().tweens();
    c.CloseBubble();
    const StoryWalker indian = c.IndianWalker();
    // Switched off again by the callback after the move, so the walk lasts 1.5 s; with the half
    // second after it the next line comes 1.5 + 0.5 = 2.0 s after this step began.
    indian.Walking(true);
    tweens.sequence(sm.object())
        .append(tweens.move(indian.body(), c.CP5_4_KAISOUato_IndianPos->position(), INDIAN_WALK))
        .append_callback([indian] { indian.Walking(false); })
        .append_interval(AFTER_WALK)
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

void LastWords(Chapter5Cast& c) {
    // The music stops with the last message; Surface starts it again with PUB_PlayMusic.
    c.sm.m_GameUiController->PUB_StopBGM();
    c.brave.ResetFace();
    c.CloseBubble();
    c.m_LoadManager->PUB_DispBLACKMessage(Black(EN_DISPBLACKMES_TEXT::DISPBLACKMES_CP5_4_2), true,
                                          Black(EN_DISPBLACKMES_TEXT::DISPBLACKMES_CP5_4_3));
}

// Behind the last black message the hero surfaces on his ship above the temple and chapter 6 begins.
void Surface(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    GameUiController& ui = *sm.m_GameUiController;
    c.m_DayNightManager->PUB_PlayMusic();
    // The select message belongs to the UI controller that the whole field uses, so without this
    // later questions would keep the recollection's height.
    AnswersBack(c);
    ui.PUB_CamBlockChange(true);
    c.brave.Suppress(false);
    c.indian.Suppress(false);
    c.brave.Marker(true);
    // The island first, so the flush takes it along with the chapter.
    ui.PUB_UPDMoveMap(EN_ISLANDNUM::THE_PADOC, false);
    sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_RECOLLECTION_DONE, true);
    // The camera is tied to the hero again, so setting his position below takes the view along.
    sm.SetCameraFollow(&sm.m_Player->object());
    ui.PUB_DO_BTN_MV_ShioRide(true);
    sm.m_Player->object().set_position(c.KaiteiShindenWarp_WarpSenser_OUT->position());
    c.m_DayNightManager->PUB_Set_Flag_StopTime(false);
    c.TimeTab->set_active(true);
    // Cleared before Change_Joystick(true), so that call already finds the flag down.
    sm.TimeStopFlag_Change_Joystick = false;
    sm.Change_Joystick(true);
    // Together with the stick above this takes back what TalkMode set up for the part.
    sm.Set_StorySeqBtn(false);
}

// Both sides carry STORYSEQ, so the choice differs in its text but not in where the story goes.
// The advance button is taken away so that the way on is an answer; the step that follows has to
// show it again, as 66 and 72 do, or its tap can't come.
void Answer(Chapter5Cast& c, Text left, Text right) {
    c.sm.Set_StorySeqBtn(false);
    c.sm.ShowAnswers(StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ, left), StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ, right));
}

// Only records the steps; nothing in the scene changes until one runs. A step's number is its
// place in the chain, so the order can't be changed freely. Steps 4 and 43 do nothing and pass on
// at once, but they count: without 43 the first story question would be step 64, and
// FIRST_ANSWER_STEP would be wrong.
void BuildTheRecollection(Chapter5Cast& c) {
    StoryManager& sm = c.sm;
    StoryPart part(EN_CP_NUM::CP5_4, EN_CP_IDX::CP5_4_1);
    // The inner lambda is the one stored. It copies the line and refers to the cast, so it stays
    // valid when these helpers are gone. It leaves the look alone: step 12 keeps the look that
    // step 11 gave the Brave.
    const auto brave = [&c](Line line) { return [&c, line] { c.BraveSays(line, MILLER, NEAR); }; };
    const auto indian = [&c](Line line, bool miller, bool near) {
        return [&c, line, miller, near] { c.IndianSays(line, miller, near); };
    };
    const auto delfina = [&c](Line line) { return [&c, line] { c.DelfinaSays(line); }; };
    // The Brave's look changes with his line, after his look and the bubble of the one before are reset.
    const auto brave_turns = [&c](int face, Line line) {
        return [&c, face, line] {
            c.brave.ResetFace();
            c.indian.ResetFace();
            c.CloseBubble();
            // The number 1 stands for plain Face(), others go to FaceSelect: step 21 passes 1,
            // step 11 passes 3.
            if (face == 1) c.brave.Face(); else c.brave.FaceSelect(face);
            c.BraveSays(line, MILLER, NEAR);
        };
    };
    // His look is fixed at 3, so there is no number to pass. Plain lines that follow keep it, as
    // 19 and 20 do after 18.
    const auto indian_turns = [&c](Line line, bool miller, bool near) {
        return [&c, line, miller, near] {
            c.brave.ResetFace();
            c.indian.ResetFace();
            c.CloseBubble();
            c.indian.FaceSelect(3);
            c.IndianSays(line, miller, near);
        };
    };
    // With talk true the frog speaks; with false the Indian answers, and miller then serves as his
    // near flag as well. Step 10 passes true and gets both flags, step 50 passes false and gets
    // neither.
    const auto frog_talks = [&c](bool talk, Line line, bool miller) {
        return [&c, talk, line, miller] {
            // Set in both cases, because Talk stays on until it is switched off: the frog's line
            // in 9 is ended by 10, the one in 49 by 50.
            c.m_CP5_4Flog_Animator->set_bool("Talk", talk);
            if (talk) c.FrogSays(line, miller); else c.IndianSays(line, miller, miller);
        };
    };
    const auto tap = Handover::Tap();

    // Three kinds of wait alternate below. A tap step needs the advance button shown, a timer step
    // goes on by itself, and a sequence step ends when its tween calls PUB_StorySeq; without that
    // call the story would stand still there.
    part.step([&c] { AfterTheBattle(c); }, Handover::Timer(SETTLE))                                   // 0
        .step([&c] { c.brave.Face(); c.BraveSays(Line::CP05_4_1, MILLER, NEAR); }, tap)              // 1
        .step(brave(Line::CP05_4_2), tap)                                                             // 2
        .step(brave(Line::CP05_4_3), tap)                                                             // 3
        .step([] {}, Handover::AtOnce())                                                              // 4
        .step([&c] { IndianWarpsIn(c); }, Handover::Sequence())                                       // 5
        .step([&c] { c.brave.ResetFace(); c.indian.Face(); c.IndianSays(Line::CP05_4_6, false, false); }, tap)  // 6
        .step([&c] { IndianRingsTheBell(c); }, Handover::Sequence())                                  // 7
        .step([&c] { c.m_CP5_4Flog_Animator->set_int("SequenceCnt", FROG_WAKES); }, Handover::Timer(SETTLE))  // 8
        .step(
            [&c] {
                // Written out instead of using frog_talks because the event's music starts
                // together with the frog's first line. LastWords stops the music.
                c.sm.m_GameUiController->PUB_PlayBGM(EN_BGM::E04_FLOG_EVENT);
                c.m_CP5_4Flog_Animator->set_bool("Talk", true);
                c.FrogSays(Line::CP05_4_8, MILLER);
            },
            tap)                                                                                      // 9
        .step(frog_talks(false, Line::CP05_4_9, true), tap)                                           // 10
        .step(brave_turns(3, Line::CP05_4_62), tap)                                                   // 11
        .step(brave(Line::CP05_4_4), tap)                                                             // 12
        .step([&c] { IntoThePast(c); }, Handover::Timer(BLACK_TO_PAST))                               // 13
        .step([&c] { ThePast(c); }, Handover::Window())                                               // 14
        // The black message's end gives the stick back; the scene keeps it away.
        .step([&c] { c.TalkMode(); c.brave.Face(); c.BraveSays(Line::CP05_4_10, MILLER, NEAR); }, tap)  // 15
        .step(indian_turns(Line::CP05_4_11, false, NEAR), tap)                                        // 16
        .step(brave_turns(4, Line::CP05_4_12), tap)                                                   // 17
        .step(indian_turns(Line::CP05_4_13, false, NEAR), tap)                                        // 18
        .step(indian(Line::CP05_4_14, false, NEAR), tap)                                              // 19
        .step(indian(Line::CP05_4_15, false, NEAR), tap)                                              // 20
        .step(brave_turns(1, Line::CP05_4_16), tap)                                                   // 21
        .step(brave(Line::CP05_4_17), tap)                                                            // 22
        .step([&c] { DelfinaAppears(c); }, Handover::Sequence())                                      // 23
        .step(delfina(Line::CP05_4_18), tap)                                                          // 24
        .step(delfina(Line::CP05_4_19), tap)                                                          // 25
        .step(delfina(Line::CP05_4_20), tap)                                                          // 26
        .step([&c] { c.brave.Face(); c.BraveSays(Line::CP05_4_21, MILLER, NEAR); }, tap)             // 27
        .step([&c] { c.brave.ResetFace(); c.CloseBubble(); c.DelfinaSays(Line::CP05_4_22); }, tap)   // 28
        .step([&c] { c.brave.Face(); c.BraveSays(Line::CP05_4_23, MILLER, NEAR); }, tap)             // 29
        .step([&c] { c.brave.ResetFace(); c.CloseBubble(); c.DelfinaSays(Line::CP05_4_24); }, tap)   // 30
        .step(delfina(Line::CP05_4_25), tap)                                                          // 31
        .step(delfina(Line::CP05_4_26), tap)                                                          // 32
        .step(delfina(Line::CP05_4_27), tap)                                                          // 33
        .step(delfina(Line::CP05_4_28), tap)                                                          // 34
        .step(delfina(Line::CP05_4_29), tap)                                                          // 35
        .step([&c] { c.brave.Face(); c.BraveSays(Line::CP05_4_30, MILLER, NEAR); }, tap)             // 36
        .step([&c] { c.brave.ResetFace(); c.CloseBubble(); c.DelfinaSays(Line::CP05_4_31); }, tap)   // 37
        .step(delfina(Line::CP05_4_32), tap)                                                          // 38
        .step(delfina(Line::CP05_4_33), tap)                                                          // 39
        .step(delfina(Line::CP05_4_34), tap)                                                          // 40
        .step(
            [&c] {
                // The cover starts before the bubble closes, and the timer gives it IDOUTIME_LOW
                // before step 42 rearranges the scene.
                c.m_LoadManager->PUB_DispMoveImage(BACK_COVER, false);
                c.CloseBubble();
            },
            Handover::Timer(StoryManager::IDOUTIME_LOW))                                              // 41
        .step([&c] { BackToThePresent(c); }, Handover::Timer(SETTLE))                                 // 42
        .step([] {}, Handover::AtOnce())                                                              // 43
        .step([&c] { c.brave.FaceSelect(3); c.BraveSays(Line::CP05_4_35, MILLER, NEAR); }, tap)      // 44
        .step(indian_turns(Line::CP05_4_36, false, false), tap)                                       // 45
        .step(indian(Line::CP05_4_37, false, false), tap)                                             // 46
        .step(indian(Line::CP05_4_38, false, false), tap)                                             // 47
        .step(indian(Line::CP05_4_63, false, false), tap)                                             // 48
        .step(frog_talks(true, Line::CP05_4_39, false), tap)                                          // 49
        .step(frog_talks(false, Line::CP05_4_40, false), tap)                                         // 50
        .step(indian(Line::CP05_4_41, false, false), tap)                                             // 51
        .step(brave_turns(1, Line::CP05_4_42), tap)                                                   // 52
        .step([&c] { c.brave.FaceSelect(3); c.BraveSays(Line::CP05_4_43, MILLER, NEAR); }, tap)      // 53
        .step(indian_turns(Line::CP05_4_44, false, false), tap)                                       // 54
        .step(indian(Line::CP05_4_45, false, false), tap)                                             // 55
        .step(indian(Line::CP05_4_46, false, false), tap)                                             // 56
        .step([&c] { IndianStepsAside(c); }, Handover::Sequence())                                    // 57
        .step(indian(Line::CP05_4_47, MILLER, NEAR), tap)                                             // 58
        .step(indian(Line::CP05_4_48, MILLER, NEAR), tap)                                             // 59
        .step(indian(Line::CP05_4_49, MILLER, NEAR), tap)                                             // 60
        .step(indian(Line::CP05_4_50, MILLER, NEAR), tap)                                             // 61
        .step(indian(Line::CP05_4_51, MILLER, NEAR), tap)                                             // 62
        .step(
            [&c] {
                c.sm.Set_StorySeqBtn(false);
                // Set before the answers are shown, since the choice counts from this number. A no
                // hears the line at 64 and is then asked at 65; a yes skips both. The two ways
                // meet at 66, so what both need belongs there or later.
                c.sm.m_CntSequence = FIRST_ANSWER_STEP;
                c.sm.ShowAnswers(
                    StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ_BACK, EN_SELECTBUTTON_TEXT::SELECTBUTTON_NO),
                    StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ, EN_SELECTBUTTON_TEXT::SELECTBUTTON_YES));
            },
            Handover::Answer())                                                                       // 63
        .step(
            [&c] {
                c.IndianSays(Line::CP05_4_52, MILLER, NEAR);
                // Step 63 took the button away, and this step needs its tap to reach the question
                // at 65.
                c.sm.Set_StorySeqBtn(true);
            },
            tap)                                                                                      // 64
        .step([&c] { Answer(c, Text::SELECTBUTTON_CP01_5_2, Text::SELECTBUTTON_CP01_5_3); }, Handover::Answer())  // 65
        .step(
            [&c] {
                // Needed on both ways in, since step 63 as well as step 65 has taken the button
                // away.
                c.sm.Set_StorySeqBtn(true);
                c.IndianSays(Line::CP05_4_53, MILLER, NEAR);
            },
            tap)                                                                                      // 66
        .step(indian(Line::CP05_4_54, MILLER, NEAR), tap)                                             // 67
        .step(indian(Line::CP05_4_55, MILLER, NEAR), tap)                                             // 68
        .step(indian(Line::CP05_4_56, MILLER, NEAR), tap)                                             // 69
        .step(
            [&c] {
                c.indian.ResetFace();
                c.indian.FaceSelect(3);
                // The Brave's line leads up to the second question, which step 71 puts to the
                // player after the tap.
                c.BraveSays(Line::CP05_4_57, MILLER, NEAR);
            },
            tap)                                                                                      // 70
        .step([&c] { Answer(c, Text::SELECTBUTTON_CP01_5_4, Text::SELECTBUTTON_CP01_5_5); }, Handover::Answer())  // 71
        .step(
            [&c] {
                // Both answers of step 71 arrive here, so the lines from here on have to fit
                // either choice.
                c.sm.Set_StorySeqBtn(true);
                c.BraveSays(Line::CP05_4_58, MILLER, NEAR);
            },
            tap)                                                                                      // 72
        .step(brave(Line::CP05_4_59), tap)                                                            // 73
        .step(brave(Line::CP05_4_60), tap)                                                            // 74
        .step(brave(Line::CP05_4_61), tap)                                                            // 75
        .step([&c] { LastWords(c); }, Handover::Timer(BLACK_TO_PAST))                                 // 76
        .step([&c] { Surface(c); }, Handover::NextChapter(EN_CP_NUM::CP6_1, EN_CP_IDX::CP6_1_1));    // 77
    // The part is moved away, so steps have to be added before this call, not after it.
    sm.PUB_AddPart(std::move(part));
}

}  // namespace

// Needs a cast whose complete() is true: the steps dereference its members untested, and a missing
// one would show only when its step is played, not here. The steps keep a reference to the cast,
// so it has to live as long as they can run.
void BuildCp5Recollection(Chapter5Cast& c) {
    BuildTheRecollection(c);
}

}  // namespace gb::game
