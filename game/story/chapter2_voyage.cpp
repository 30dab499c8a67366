// Chapter 2, part CP2_2_3: the hero finds the captain with the Brave in tow, pays the fare,
// and the three sail to DADAN, where the captain and the Brave say what comes next.
#include <array>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/save_keys.h"
#include "game/story/chapter2_cast.h"
#include "game/story/chapter2_parts.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_start_senser.h"
#include "game/story/story_voyage.h"
#include "game/world/stage_name_view.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

// The number under which this chapter's end is recorded in PayTheFare; the town part records
// chapter 1 with 1 in the same way.
constexpr int32_t FIN_CP2 = 2;
// Less than the 150 gold the first question asks for: a hero who came with exactly 150 sails on
// with 100.
constexpr int32_t FARE = 50;
// The wait between one walker setting off and the next, not between one arriving and the next: the
// captain starts at 0, the Brave at 1.5 and the hero at 3.0. Each has a sequence of his own, so
// the walks may overlap.
constexpr float BOARD_GAP = 1.5f;
// Works like BOARD_GAP on the way out: the captain starts at 0, the Brave at 1.0 and the hero at
// 2.0.
constexpr float LAND_GAP = 1.0f;
constexpr float ABOARD_TO_SAILING = 1.0f;  // after the hero steps aboard
constexpr float ARRIVED_TO_LANDING = 0.5f;
constexpr float LANDED_TO_TALK = 1.0f;

// The hero walks to the captain with the Brave behind him; the town's doors stay shut meanwhile.
void LookForTheCaptain(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    sm.Change_Joystick(true);
    sm.Set_StorySeqBtn(false);
    c.brave.ResetFace();
    sm.m_MessageManager->PUB_MessageOff();
    sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP2_3);
    c.captain.BlockTalk(true);
    // The questions block the Brave's sensor so that it answers a talk; the captain's is
    // unblocked, so that coming up to him is enough to run the next step.
    c.m_CP1_7_CaptenCamera_storyStartSenser->PUB_Set_SenserBlock(false);
    // This set includes the shop as well as the house and the inn. Sail opens the same three
    // again, so the two calls have to stay paired.
    Chapter2Cast::CloseWarps(c.m_CP2_2_Warps, true, Line::CP02_2_9);
    // Stays switched off through the whole voyage, until EndTheChapter passes true.
    sm.PUB_ChangeTabBlock_MoveMode(false);
    c.BraveFollows(true);
    c.brave.Suppress(true);
}

void MeetTheCaptain(Chapter2Cast& c) {
    c.sm.Set_StorySeqBtn(true);
    // No later step of this part gives the joystick back before EndTheChapter, so the hero cannot
    // wander off while the tweens move him.
    c.sm.Change_Joystick(false);
    c.CaptainWalker().Face(false);
    c.captain.Face();
    c.CaptainSays(Line::CP02_2_8);
}

// The fare is paid and the island written before the chapter's end is flushed, so a game
// killed in between has neither sailed for free nor lost the voyage.
void PayTheFare(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    GameUiController& ui = *sm.m_GameUiController;
    // The Brave has to stop following before he boards, or the follower and the boarding tween
    // would both be moving him.
    c.BraveFollows(false);
    c.captain.Exit(false, false);
    c.captain.ResetFace();
    c.brave.Suppress(true);
    // The captain is released in BraveTakesOver and the Brave in EndTheChapter, each after his
    // last walk.
    c.captain.Suppress(true);
    ui.PUB_UPDGold(-FARE);  // the 150 gold asked before cover it; the field clamps at 0 anyway
    if (ui.m_FishMakerManager) ui.m_FishMakerManager->PUB_Set_ShipMoveFlag(false);
    ui.PUB_UPDMoveMap(EN_ISLANDNUM::DADAN, false);
    // Marked here so that it is stored together with the fare; AskReviewLater is called only once
    // the voyage is over.
    Common::Set_SlotInt(Common::KEY_REVIEWSEQ, StoryManager::REVIEWSEQ_DUE);
    // Must stay the last write of this step, since the gold, the island and the review mark above
    // have to be in place when it flushes. The town part passes false for the same argument.
    sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CP2, true);
}

// All three walkers board along this one path: bridge, then ride point, then berth. AtDadan lists
// its ride point before its bridge, as the walk goes the other way.
BoardingPath AtCossack(const Chapter2Cast& c) {
    return {c.m_CP1_7_CossackBridgePos, c.m_CP1_7_CossackRidePos, c.m_CossackBerth, 1.0f, 1.5f, 1.5f};
}

void Board(Chapter2Cast& c, const StoryWalker& walker) {
    gb::TweenSystem& tweens = c.sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(c.sm.object());
    // No callback and no call to PUB_StorySeq here: the step's own timer moves the story on, and
    // advancing from this sequence too would skip a step.
    AppendBoarding(tweens, sequence, walker, AtCossack(c), nullptr);
}

// Payment comes before any movement, so everything that must be saved is already written when the
// captain sets off.
void BoardFirst(Chapter2Cast& c) {
    PayTheFare(c);
    for (const StoryWalker& walker : {c.CaptainWalker(), c.BraveWalker(), c.HeroWalker()})
        walker.Face(false);
    // Damping stays off for the boarding, the sailing and the landings; LandTheHero restores the
    // default.
    c.sm.SetCameraDamping(StoryManager::NONE_DAMPING);
    Board(c, c.CaptainWalker());
}

void BoardTheHero(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    // The flag is raised from the boarding's callback rather than at the start of the step, as the
    // hero still has to walk to the ship. LandFirst lowers it again.
    AppendBoarding(tweens, sequence, c.HeroWalker(), AtCossack(c), [&sm] { sm.m_FlagCaptenShip = true; });
    // The step is handed over by its sequence, so this last callback is what starts the sailing;
    // without it the story would stop here.
    sequence.append_interval(ABOARD_TO_SAILING).append_callback([&sm] { sm.PUB_StorySeq(); });
}

void Sail(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    Chapter2Cast::CloseWarps(c.m_CP2_2_Warps, false, Line::CP02_2_9);
    gb::Object& ship = *c.m_CaptenShip;
    // Holds for the crossing only; LandFirst puts the ship back on the default layer.
    ship.set_layer(StoryManager::LAYER_SHIP);
    // The three are moved to the landing's waiting point at once, while the ship is still at
    // Cossack, so they are in place when it arrives. The camera follows the ship from here on, not
    // the hero.
    for (const StoryWalker& walker : {c.CaptainWalker(), c.BraveWalker(), c.HeroWalker()})
        walker.body().set_position(c.CP2_2_3_ShipWaitPos->position());
    sm.SetCameraFollow(&ship);
    // The legs are sailed in this order, so the second waypoint is where the ship comes to rest.
    // Chapter 3 uses that same object as the captain's berth, so moving it changes both chapters.
    const std::array<VoyageLeg, 2> legs{{{c.m_CP2_2_3_ShipMovePos[0], EN_DIRECT::MigiSita, 20.0f},
                                         {c.m_CP2_2_3_ShipMovePos[1], EN_DIRECT::Sita, 8.0f}}};
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    AppendSailing(tweens, sequence, ship, legs, EN_DIRECT::Ue);
    sequence.append_interval(ARRIVED_TO_LANDING).append_callback([&sm] { sm.PUB_StorySeq(); });
}

// Only the stop differs from walker to walker; the ride point and the bridge are shared.
LandingPath AtDadan(const Chapter2Cast& c, gb::Object* stop) {
    return {c.CP2_2_3_RidePos, c.CP2_2_3_BridgePos, stop, 1.0f, 1.5f, 1.5f};
}

void Land(Chapter2Cast& c, const StoryWalker& walker, gb::Object* stop, LandingTurns turns) {
    gb::TweenSystem& tweens = c.sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(c.sm.object());
    AppendLanding(tweens, sequence, walker, AtDadan(c, stop), turns);
}

void LandFirst(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    c.m_CaptenShip->set_layer(StoryManager::LAYER_DEFAULT);
    // The banner is optional: complete() does not ask for it, and the landing goes on without it.
    if (sm.m_IslandBanner) {
        sm.m_IslandBanner->PUB_ClearAreaidx();
        sm.m_IslandBanner->PUB_IslandShow(sm.m_GameUiController->PUB_GetKEY_STORY_OLDMAP(), true, false);
    }
    sm.m_FlagCaptenShip = false;
    // The camera waits at the bridge while the three come ashore one after another, and turns to
    // the captain when he speaks.
    sm.SetCameraFollow(c.CP2_2_3_BridgePos);
    for (const StoryWalker& walker : {c.CaptainWalker(), c.BraveWalker(), c.HeroWalker()})
        walker.Face(false);
    Land(c, c.CaptainWalker(), c.CP2_2_3_CaptenPos, {.right_at_ride = true, .right_at_stop = false});
}

void LandTheHero(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    // Built here rather than through Land(), because the damping, the pause and the handover must
    // be appended to the same sequence and so wait for the hero's landing to finish.
    AppendLanding(tweens, sequence, c.HeroWalker(), AtDadan(c, c.CP2_2_3_PlayerPos),
                  {.right_at_ride = true, .right_at_stop = false});
    sequence.append_callback([&sm] { sm.SetCameraDamping(StoryManager::DEF_DAMPING); })
        .append_interval(LANDED_TO_TALK)
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

void CaptainWelcomes(Chapter2Cast& c) {
    c.sm.Set_StorySeqBtn(true);
    c.captain.Face();
    c.sm.SetCameraFollow(c.m_CP1_7_CaptenCamera);
    c.CaptainSays(Line::CP02_2_10);
}

void BraveTakesOver(Chapter2Cast& c) {
    // The captain is done after his two lines, so he is released here, while the Brave stays
    // suppressed until he has spoken as well.
    c.captain.Suppress(false);
    c.captain.Exit(false, true);
    c.sm.SetCameraFollow(c.m_CP1_1_Camera);
    c.brave.Face();
    c.BraveSays(Line::CP02_2_12);
}

void EndTheChapter(Chapter2Cast& c) {
    StoryManager& sm = c.sm;
    sm.PUB_ChangeTabBlock_MoveMode(true);
    c.brave.Exit(false, false);
    c.brave.Suppress(false);
    // The camera has been on the bridge, the captain and the Brave since the landing, so it must
    // return to the hero before the joystick does.
    sm.SetCameraFollow(&sm.m_Player->object());
    sm.AskReviewLater();
    sm.Change_Joystick(true);
    sm.Set_StorySeqBtn(false);
}

}  // namespace

// The steps capture the cast by reference and run long after this function returns, so the cast
// has to outlive the story. Steps count from 0, and the captain's sensor names step 3,
// MeetTheCaptain: adding or removing a step before it means changing that number too.
void BuildCp2Voyage(Chapter2Cast& c) {
    StoryPart part(EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_3);
    part.step(
            [&c] {
                c.sm.Set_StorySeqBtn(true);
                c.brave.Face();
                c.BraveSays(Line::CP02_2_5);
            },
            Handover::Tap())
        .step([&c] { c.BraveSays(Line::CP02_2_6); }, Handover::Tap())
        .step([&c] { LookForTheCaptain(c); },
              Handover::Sensor(c.m_CP1_7_CaptenCamera_storyStartSenser, EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_3, 3))
        .step([&c] { MeetTheCaptain(c); }, Handover::Tap())
        .step([&c] { BoardFirst(c); }, Handover::Timer(BOARD_GAP))
        .step([&c] { Board(c, c.BraveWalker()); }, Handover::Timer(BOARD_GAP))
        .step([&c] { BoardTheHero(c); }, Handover::Sequence())
        .step([&c] { Sail(c); }, Handover::Sequence())
        .step([&c] { LandFirst(c); }, Handover::Timer(LAND_GAP))
        .step(
            [&c] {
                // The Brave's turns are the reverse of those given to the captain and the hero, so
                // he ends up turned the other way from them.
                Land(c, c.BraveWalker(), c.CP2_2_3_BravePos, {.right_at_ride = false, .right_at_stop = true});
            },
            Handover::Timer(LAND_GAP))
        .step([&c] { LandTheHero(c); }, Handover::Sequence())
        .step([&c] { CaptainWelcomes(c); }, Handover::Tap())
        .step([&c] { c.CaptainSays(Line::CP02_2_11); }, Handover::Tap())
        .step([&c] { BraveTakesOver(c); }, Handover::Tap())
        .step([&c] { c.BraveSays(Line::CP02_2_13); }, Handover::Tap())
        .step([&c] { c.BraveSays(Line::CP02_2_14); }, Handover::Tap())
        .step([&c] { EndTheChapter(c); }, Handover::NextChapter(EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_1));
    c.sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
