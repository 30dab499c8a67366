// Chapter 1's arrival on Cossack: the captain and the Brave talk about the town and its shop,
// and the story hands over to chapter 2.
#include "engine/engine.h"
#include "engine/tween/tween_system.h"
#include "game/field/main_player_controller.h"
#include "game/story/chapter1_cast.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

// The orthographic size for the Brave's idea; BackFromTheCloseUp returns to the default size.
constexpr float CLOSE_UP = 8.0f;
constexpr float PAUSE = 0.5f;
constexpr int BRAVE_FACE = 4;  // EN_FACE_MODE of his idea

// The speaker is chosen by the anchor handed to ShowLine, here the captain's camera point, which
// the camera also follows while he talks.
void CaptainSays(StoryManager& sm, Chapter1Cast& c, EN_STR_KEY_STORYMES line) {
    sm.ShowLine(*c.m_CP1_7_CaptenCamera, line);
}

void BraveSays(StoryManager& sm, Chapter1Cast& c, EN_STR_KEY_STORYMES line) {
    sm.ShowLine(*c.m_CP1_1_Camera, line);
}

// The close-up ends; after a short pause the Brave goes on.
void BackFromTheCloseUp(StoryManager& sm, Chapter1Cast& c) {
    sm.Set_ChangeUpCineCam(false, StoryManager::DEF_OrthographicSize, false);
    c.brave.ResetFace();
    // Takes the previous line off the screen, so it does not stand through the pause.
    if (sm.m_MessageManager) sm.m_MessageManager->PUB_MessageOff();
    gb::Object& captain = *c.m_CP1_7_Capten;
    gb::TweenSystem& tweens = sm.engine().tweens();
    // Moves the captain to the place where he already stands: nothing is seen to move, and the
    // tween's 0.5 s serve as the pause before the Brave's next line.
    tweens.sequence(sm.object())
        .append(tweens.move(captain, captain.position(), PAUSE))
        .append_callback([&sm, &c] {
            c.brave.Face();
            BraveSays(sm, c, Line::CP01_8_7);
        });
}

}  // namespace

// Only registers the steps; their bodies run later, one by one, as each handover is met. They
// refer to the manager and the cast, which must therefore outlive the part.
void BuildArrival(StoryManager& sm, Chapter1Cast& c) {
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_8);
    part.step(
            [&sm, &c] {
                // Stays on through all the steps that wait for a tap and is switched off in the
                // last one.
                sm.Set_StorySeqBtn(true);
                sm.SetCameraFollow(c.m_CP1_7_CaptenCamera);
                c.captain.Face();
                CaptainSays(sm, c, Line::CP01_8_1);
            },
            Handover::Tap())
        .step([&sm, &c] { CaptainSays(sm, c, Line::CP01_8_2); }, Handover::Tap())
        .step(
            [&sm, &c] {
                // The pattern for a change of speaker: the camera moves to the new one, the old
                // one's face is put away and the new one's is shown, all before the line.
                sm.SetCameraFollow(c.m_CP1_1_Camera);
                c.captain.Exit(false, false);
                c.brave.Face();
                BraveSays(sm, c, Line::CP01_8_3);
            },
            Handover::Tap())
        .step([&sm, &c] { BraveSays(sm, c, Line::CP01_8_4); }, Handover::Tap())
        .step(
            [&sm, &c] {
                // The close-up spans two lines, 8_5 and 8_6, and the step after them ends it.
                sm.Set_ChangeUpCineCam(true, CLOSE_UP, false);
                BraveSays(sm, c, Line::CP01_8_5);
            },
            Handover::Tap())
        .step(
            [&sm, &c] {
                // Changes the Brave's face for this one line; ResetFace undoes it when the
                // close-up ends.
                c.brave.FaceSelect(BRAVE_FACE);
                BraveSays(sm, c, Line::CP01_8_6);
            },
            Handover::Tap())
        .step([&sm, &c] { BackFromTheCloseUp(sm, c); }, Handover::Tap())
        .step([&sm, &c] { BraveSays(sm, c, Line::CP01_8_8); }, Handover::Tap())
        .step(
            [&sm, &c] {
                c.brave.Exit(false, false);
                c.captain.Face();
                sm.SetCameraFollow(c.m_CP1_7_CaptenCamera);
                CaptainSays(sm, c, Line::CP01_8_9);
            },
            Handover::Tap())
        .step(
            [&sm, &c] {
                c.captain.Exit(false, false);
                c.brave.Face();
                // The camera is already back on the hero while the Brave speaks his last line, so
                // it is in place when the player regains control.
                sm.SetCameraFollow(&sm.m_Player->object());
                BraveSays(sm, c, Line::CP01_8_10);
            },
            Handover::Tap())
        .step(
            [&sm, &c] {
                // Undoes what the scene held: both persons are released, the joystick returns and
                // the story button goes off, before chapter 2's first part takes over.
                c.brave.Suppress(false);
                c.captain.Suppress(false);
                c.brave.Exit(false, false);
                sm.Change_Joystick(true);
                sm.Set_StorySeqBtn(false);
            },
            Handover::NextChapter(EN_CP_NUM::CP2_1, EN_CP_IDX::CP2_1_1));
    // The part is moved away here, so every step has to be added above.
    sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
