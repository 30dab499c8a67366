// Chapter 3, part CP3_2_1: underground the hero and the Brave come down to the frog's lake,
// where the Indian who keeps it warns them off; the frog comes up out of the water, swallows
// the Brave and goes back, and the Indian tells the hero where to seek him.
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/sound_ids.h"
#include "game/story/chapter3_cast.h"
#include "game/story/chapter3_parts.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/title/load_manager.h"
#include "game/world/disp_change_manager.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t FIN_CP4 = 4;
constexpr float BLACK_TIME = 2.0f;
constexpr float UNDER_BLACK = 1.0f;    // the cover is whole this long after it was called
constexpr float BLACK_LIFTS = 2.5f;
constexpr float BEFORE_WALK = 1.0f;
constexpr float WALK_TIME = 3.0f;
// Faces of the line table's kinds (EN_FACE_MODE): laughing, smug, surprised.
constexpr int FACE_LAFU = 1;
constexpr int FACE_HEEL = 2;
constexpr int FACE_SUPRISE = 4;
// The frog's "StoryCnt": what its pictures show from each step on.
constexpr int FROG_HOPS = 1;
constexpr int FROG_STARES = 2;
constexpr int FROG_GAPES = 3;
constexpr int FROG_SNAPS = 4;
constexpr int FROG_GULPS = 5;
constexpr int FROG_FULL = 6;
constexpr float FROG_RISES = 0.5f;
constexpr float FROG_COMES = 1.5f;
constexpr float FROG_WINDS_UP = 0.5f;  // between staring and gaping, and after
constexpr float FROG_LEAPS = 1.0f;
constexpr gb::Vec3 ONTO_THE_BRAVE{0.0f, 2.0f, 0.0f};
constexpr float SNAP_TIME = 0.8f;
constexpr float TAKEN_TIME = 0.5f;
constexpr float GULP_TIME = 0.5f;
constexpr float FROG_GOES = 1.5f;
constexpr float FROG_SETTLES = 1.5f;

void CloseLine(Chapter3Cast& c) {
    c.sm.m_MessageManager->PUB_MessageOff();
}

void BlackCover(StoryManager& sm) {
    if (sm.m_LoadManager) sm.m_LoadManager->PUB_DispMoveImage(BLACK_TIME, false);
}

void IndianFacesAndSays(Chapter3Cast& c, int face, Line line) {
    CloseLine(c);
    c.indian.FaceSelect(face);
    c.IndianSays(line);
}

void FrogSays(Chapter3Cast& c, Line line) {
    CloseLine(c);
    c.indian.ResetFace();
    c.FrogTalks(true);
    c.sm.ShowLine(*c.m_CP3_2_Flog, line);
}

// The frog and its keeper wait by the lake; the way back up is shut until the scene is over.
void ComeDownToTheLake(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    c.indian.body()->set_active(true);
    c.m_CP3_2_Flog->set_active(true);
    sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP3_2);
    c.CaptainAtDadan();
    c.brave.BlockTalk(true);
    // Without his marker, as he came down the hole, also when the scene is resumed.
    c.brave.Suppress(true);
    c.indian.BlockTalk(true);
    c.CloseTheWayUp(true, Line::CP03_2_1);
    c.brave.body()->set_position(c.m_CP3_1_BravePos->position());
    sm.m_Player->object().set_position(c.m_CP3_1_PlayerPos->position());
    c.BraveFollows(true);
}

// Behind the black cover the camera moves to the lake and the two stand on the path above it.
void OverlookTheLake(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    sm.SetCameraFollow(c.m_CP3_2_EventCamera);
    sm.Set_ChangeUpCineCam(false, StoryManager::DEF_OrthographicSize, false);
    c.brave.ResetFace();
    CloseLine(c);
    const gb::Vec3 start = c.m_CP3_2_pepleStratPos->position();
    c.brave.body()->set_position(start);
    sm.m_Player->object().set_position(start);
    sm.m_GameUiController->PUB_StopBGM();
}

// Told to keep off, the two walk down to the shore facing the Indian; the hero turns to the
// Brave on arrival, which runs the next step.
void WalkToTheShore(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    c.FrogTalks(false);
    IndianFacesAndSays(c, FACE_LAFU, Line::CP03_2_14);
    const StoryWalker brave = c.BraveWalker();
    const StoryWalker hero = c.HeroWalker();
    for (const StoryWalker& walker : {brave, hero}) {
        walker.Walking(true);
        walker.Face(true);
    }
    gb::TweenSystem& tweens = sm.engine().tweens();
    tweens.sequence(sm.object())
        .append_interval(BEFORE_WALK)
        .append(tweens.move(brave.body(), c.CP3_2_BravePos->position(), WALK_TIME))
        .join(tweens.move(hero.body(), c.CP3_2_PlayerPos->position(), WALK_TIME))
        .append_callback([&sm, brave, hero] {
            hero.Face(false);
            brave.Walking(false);
            hero.Walking(false);
            sm.PUB_StorySeq();
        });
}

// The frog's timed moves: it glides to `goal` (its pictures hop or leap as its count says),
// and its arrival runs the next step.
void FrogMovesTo(Chapter3Cast& c, gb::Vec3 goal, float seconds) {
    StoryManager& sm = c.sm;
    gb::TweenSystem& tweens = sm.engine().tweens();
    tweens.sequence(sm.object())
        .append(tweens.move(*c.m_CP3_2_Flog, goal, seconds))
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

void FrogWindsUp(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    c.FrogDoes(FROG_STARES);
    sm.engine()
        .tweens()
        .sequence(sm.object())
        .append_interval(FROG_WINDS_UP)
        .append_callback([&c] { c.FrogDoes(FROG_GAPES); })
        .append_interval(FROG_WINDS_UP)
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

void LeapOntoTheBrave(Chapter3Cast& c) {
    c.brave.FaceSelect(FACE_SUPRISE);
    FrogMovesTo(c, c.brave.body()->position() + ONTO_THE_BRAVE, FROG_LEAPS);
}

void BraveIsGone(Chapter3Cast& c) {
    c.brave.ResetFace();
    c.BraveFollows(false);
}

// Behind the second cover the camera comes back to the hero and the lake is left empty.
void LeaveTheLake(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    sm.SetCameraFollow(&sm.m_Player->object());
    c.indian.body()->set_active(false);
    c.m_CP3_2_Flog->set_active(false);
    sm.m_GameUiController->PUB_StopBGM();
}

void SceneOver(Chapter3Cast& c) {
    c.clock->PUB_PlayMusic();
    c.sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CP4, false);
    c.FieldMode();
    c.CloseTheWayUp(false, Line::CP03_2_1);
}

void BuildTheWarning(Chapter3Cast& c, StoryPart& part) {
    StoryManager& sm = c.sm;
    part.step([&c] { ComeDownToTheLake(c); },
              Handover::Sensor(c.m_CP3_2_EventLine, EN_CP_NUM::CP3_2, EN_CP_IDX::CP3_2_1, 1))
        .step(
            [&c] {
                c.TalkMode();
                c.brave.FaceSelect(FACE_SUPRISE);
                c.BraveSays(Line::CP03_2_2);
            },
            Handover::Tap())
        .step([&sm] { BlackCover(sm); }, Handover::Timer(UNDER_BLACK))
        .step([&c] { OverlookTheLake(c); }, Handover::Timer(BLACK_LIFTS))
        .step(
            [&c] {
                c.sm.m_GameUiController->PUB_PlayBGM(EN_BGM::E03_BATTLE);
                c.indian.FaceSelect(FACE_LAFU);
                c.IndianSays(Line::CP03_2_3);
            },
            Handover::Tap())
        .step([&c] { FrogSays(c, Line::CP03_2_4); }, Handover::Tap())
        .step([&c] { WalkToTheShore(c); }, Handover::Sequence())
        .step(
            [&c] {
                CloseLine(c);
                c.indian.ResetFace();
                c.brave.FaceSelect(FACE_SUPRISE);
                c.BraveSays(Line::CP03_2_5);
            },
            Handover::Tap())
        .step(
            [&c] {
                c.brave.ResetFace();
                IndianFacesAndSays(c, FACE_SUPRISE, Line::CP03_2_6);
            },
            Handover::Tap())
        .step([&c] { IndianFacesAndSays(c, FACE_HEEL, Line::CP03_2_7); }, Handover::Tap())
        .step([&c] { IndianFacesAndSays(c, FACE_LAFU, Line::CP03_2_8); }, Handover::Tap())
        .step(
            [&c] {
                CloseLine(c);
                c.IndianSays(Line::CP03_2_9);
            },
            Handover::Tap())
        .step([&c] { FrogSays(c, Line::CP03_2_10); }, Handover::Tap());
}

void BuildTheFrogsMeal(Chapter3Cast& c, StoryPart& part) {
    part.step(
            [&c] {
                CloseLine(c);
                c.FrogDoes(FROG_HOPS);
            },
            Handover::Timer(FROG_RISES))
        .step(
            [&c] {
                c.FrogTalks(false);
                FrogMovesTo(c, c.m_CP3_2_Flog_GoalPos->position(), FROG_COMES);
            },
            Handover::Sequence())
        .step([&c] { FrogWindsUp(c); }, Handover::Sequence())
        .step([&c] { LeapOntoTheBrave(c); }, Handover::Sequence())
        .step([&c] { c.FrogDoes(FROG_SNAPS); }, Handover::Timer(SNAP_TIME))
        .step([&c] { c.brave.body()->set_active(false); }, Handover::Timer(TAKEN_TIME))
        .step([&c] { c.FrogDoes(FROG_GULPS); }, Handover::Timer(GULP_TIME))
        .step([&c] { BraveIsGone(c); }, Handover::AtOnce())
        .step([&c] { FrogMovesTo(c, c.m_CP3_2_Flog_StratPos->position(), FROG_GOES); }, Handover::Sequence())
        .step([&c] { c.FrogDoes(FROG_FULL); }, Handover::Timer(FROG_SETTLES));
}

void BuildTheAftermath(Chapter3Cast& c, StoryPart& part) {
    StoryManager& sm = c.sm;
    part.step(
            [&c] {
                c.indian.FaceSelect(FACE_LAFU);
                c.IndianSays(Line::CP03_2_11);
            },
            Handover::Tap())
        .step(
            [&c] {
                CloseLine(c);
                c.IndianSays(Line::CP03_2_12);
            },
            Handover::Tap())
        .step(
            [&c] {
                CloseLine(c);
                c.IndianSays(Line::CP03_2_13);
            },
            Handover::Tap())
        .step([&c] { FrogSays(c, Line::CP03_2_10); }, Handover::Tap())
        .step(
            [&c, &sm] {
                CloseLine(c);
                c.FrogTalks(false);
                BlackCover(sm);
            },
            Handover::Timer(UNDER_BLACK))
        .step([&c] { LeaveTheLake(c); }, Handover::Timer(BLACK_LIFTS))
        .step([&c] { SceneOver(c); }, Handover::NextChapter(EN_CP_NUM::CP3_3, EN_CP_IDX::CP3_3_1));
}

}  // namespace

void BuildCp3Frog(Chapter3Cast& c) {
    StoryPart part(EN_CP_NUM::CP3_2, EN_CP_IDX::CP3_2_1);
    BuildTheWarning(c, part);
    BuildTheFrogsMeal(c, part);
    BuildTheAftermath(c, part);
    c.sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
