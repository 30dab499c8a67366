// Chapter 3, part CP3_4_1: the captain asks 50 gold for THE_PADOC; paid, the two board at
// DADAN, sail west and land at THE_PADOC, where the captain shows the way and the hero
// promises to bring the Brave back.
#include <array>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/localize.h"
#include "game/story/chapter3_cast.h"
#include "game/story/chapter3_parts.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_start_senser.h"
#include "game/story/story_voyage.h"
#include "game/world/stage_name_view.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;
using Special = EN_STR_KEY_MES_SPECIAL;

// Recorded as soon as the fare is paid, not at the part's last step.
constexpr int32_t FIN_CP6 = 6;
constexpr int32_t FARE = 50;
constexpr int32_t ASK_AGAIN = -1;  // the next tap runs step 0
// This gap and LAND_GAP are timer hand-overs: the hero sets off this long after the captain,
// whether or not the captain's own walk is over.
constexpr float BOARD_GAP = 1.5f;
constexpr float LAND_GAP = 1.0f;
constexpr float ABOARD_TO_SAILING = 1.0f;
constexpr float ARRIVED_TO_LANDING = 0.5f;
constexpr float LANDED_TO_TALK = 1.0f;

// A hero short of gold comes back to this step, so besides placing the captain it must clear the
// last message and give the joystick back. Without that he could not walk off to earn the fare.
void WaitForTheCaptain(Chapter3Cast& c) {
    c.sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP3_4);
    c.CaptainAtDadan();
    c.captain.BlockTalk(true);
    c.sm.m_MessageManager->PUB_MessageOff();
    c.FieldMode();
}

void CaptainAsks(Chapter3Cast& c) {
    c.sm.Set_StorySeqBtn(true);
    c.captain.Face();
    c.CaptainSays(Line::CP03_4_1);
    c.sm.Change_Joystick(false);
}

// Exactly 50 gold is enough and 49 is not. Nothing is taken here: PayTheFare subtracts one step
// later without looking at the purse again, so this test is the one that guards the balance.
void CountTheFare(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    sm.Set_StorySeqBtn(true);
    const bool enough = sm.m_GameUiController->PUB_GetGold() >= FARE;
    sm.m_MessageManager->PUB_MessageOn(
        c.m_CP1_7_CaptenCamera,
        KeyName(enough ? Special::SPECIALPP_SHIPMOVE : Special::SPECIALPP_SHIPMOVE_NGMONEY), false, false,
        "");
    // Both outcomes wait for a tap. With enough gold the counter stays at 3 and the tap runs step
    // 4, the boarding; otherwise it is put to -1 and the tap runs step 0.
    if (!enough) sm.m_CntSequence = ASK_AGAIN;
}

// The fare is paid and the island written before the chapter's end is flushed, so a game
// killed in between has neither sailed for free nor lost the voyage.
void PayTheFare(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    GameUiController& ui = *sm.m_GameUiController;
    c.captain.Exit(false, false);
    c.captain.Suppress(true);
    ui.PUB_UPDGold(-FARE);
    // The manager is optional, and the rest of the payment does not depend on it.
    if (ui.m_FishMakerManager) ui.m_FishMakerManager->PUB_Set_ShipMoveFlag(false);
    ui.PUB_UPDMoveMap(EN_ISLANDNUM::THE_PADOC, false);
    sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CP6, true);
}

// Captain and hero board over the same three points, so moving one of them changes both walks.
BoardingPath AtDadan(const Chapter3Cast& c) {
    return {c.CP2_2_3_BridgePos, c.CP2_2_3_RidePos, c.CP2_2_3_ShipWaitPos, 1.0f, 1.5f, 1.5f};
}

// The fare is settled before anybody moves. This sequence does not call PUB_StorySeq, because the
// step is handed over by the BOARD_GAP timer and a second call would advance the story twice.
// Camera damping stays off from here until LandTheHero restores it.
void BoardTheCaptain(Chapter3Cast& c) {
    PayTheFare(c);
    c.CaptainWalker().Face(false);
    c.HeroWalker().Face(false);
    c.sm.SetCameraDamping(StoryManager::NONE_DAMPING);
    gb::TweenSystem& tweens = c.sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(c.sm.object());
    AppendBoarding(tweens, sequence, c.CaptainWalker(), AtDadan(c), nullptr);
}

// With Handover::Sequence the step itself has to move the story on, hence the closing PUB_StorySeq
// one second after the boarding. Without it the story would stop here.
void BoardTheHero(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    // sm refers to the StoryManager itself, so the callbacks stay valid after this function
    // returns. Within this part the flag is raised by the hero's boarding and dropped in
    // LandTheCaptain.
    AppendBoarding(tweens, sequence, c.HeroWalker(), AtDadan(c), [&sm] { sm.m_FlagCaptenShip = true; });
    sequence.append_interval(ABOARD_TO_SAILING).append_callback([&sm] { sm.PUB_StorySeq(); });
}

void Sail(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    gb::Object& ship = *c.m_CaptenShip;
    // Kept for the crossing; LandTheCaptain puts the default layer back.
    ship.set_layer(StoryManager::LAYER_SHIP);
    // Both are put at the landing side before the ship leaves, and the camera goes to the ship
    // instead of them. The landing steps then find them already there.
    for (const StoryWalker& walker : {c.CaptainWalker(), c.HeroWalker()})
        walker.body().set_position(c.m_CP4_1_ShipWaitPos->position());
    sm.SetCameraFollow(&ship);
    const std::array<VoyageLeg, 3> legs{{{c.m_CP3_4_ShipMovePos[0], EN_DIRECT::Migi, 8.0f},
                                         {c.m_CP3_4_ShipMovePos[1], EN_DIRECT::Sita, 20.0f},
                                         {c.m_CP3_4_ShipMovePos[2], EN_DIRECT::Migi, 3.0f}}};
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    AppendSailing(tweens, sequence, ship, legs, EN_DIRECT::Hidari);
    sequence.append_interval(ARRIVED_TO_LANDING).append_callback([&sm] { sm.PUB_StorySeq(); });
}

// Only the stopping point differs, so the two share the way off the ship and end at separate
// places.
LandingPath AtThePadoc(const Chapter3Cast& c, gb::Object* stop) {
    return {c.m_CP4_1_RidePos, c.m_CP4_1_BridgePos, stop, 1.0f, 1.5f, 1.5f};
}

// Ends the crossing's state before anyone walks: layer, ship flag and camera target. As at
// boarding, a timer leads on, so the hero follows after LAND_GAP and this sequence must not
// advance the story.
void LandTheCaptain(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    c.m_CaptenShip->set_layer(StoryManager::LAYER_DEFAULT);
    // A scene without the banner still lands the two.
    if (sm.m_IslandBanner) {
        sm.m_IslandBanner->PUB_ClearAreaidx();
        sm.m_IslandBanner->PUB_IslandShow(EN_ISLANDNUM::THE_PADOC, true, false);
    }
    sm.m_FlagCaptenShip = false;
    sm.SetCameraFollow(c.m_CP4_1_BridgePos);
    c.CaptainWalker().Face(true);
    c.HeroWalker().Face(true);
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    AppendLanding(tweens, sequence, c.CaptainWalker(), AtThePadoc(c, c.m_CP4_1_CaptenPos),
                  {.right_at_ride = true, .right_at_stop = true});
}

// The order inside the sequence matters: the walk, normal damping, a second's pause, then the next
// step. The captain's welcome therefore cannot start while the hero is still walking.
void LandTheHero(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    AppendLanding(tweens, sequence, c.HeroWalker(), AtThePadoc(c, c.m_CP4_1_PlayerPos),
                  {.right_at_ride = true, .right_at_stop = false});
    sequence.append_callback([&sm] { sm.SetCameraDamping(StoryManager::DEF_DAMPING); })
        .append_interval(LANDED_TO_TALK)
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

// The camera set here also serves the captain's next two lines, whose steps change nothing but the
// text.
void CaptainWelcomes(Chapter3Cast& c) {
    c.sm.Set_StorySeqBtn(true);
    c.captain.Face();
    c.sm.SetCameraFollow(c.m_CP1_7_CaptenCamera);
    c.CaptainSays(Line::CP03_4_2);
}

// Lifts the suppression PayTheFare put on the captain, which lasted through the boarding, the
// crossing and his welcome.
void HeroPromises(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    c.captain.Suppress(false);
    c.captain.Exit(false, true);
    sm.SetCameraFollow(&sm.m_Player->object());
    sm.ShowLine(sm.m_Player->object(), Line::CP03_4_5);
}

// FIN_CP6 is not set here, since PayTheFare has already recorded it.
void EndTheChapter(Chapter3Cast& c) {
    c.sm.m_MessageManager->PUB_MessageOff();
    c.FieldMode();
    c.CloseTheWayUp(false, Line::CP03_2_1);
}

}  // namespace

// Steps count from 0 in the order they are added, and the sensor's last argument, 1, is the step
// it leads to. ASK_AGAIN is counted from the start of the part, so steps may be inserted after
// step 0 without changing it.
void BuildCp3Voyage(Chapter3Cast& c) {
    StoryPart part(EN_CP_NUM::CP3_4, EN_CP_IDX::CP3_4_1);
    part.step([&c] { WaitForTheCaptain(c); }, Handover::Sensor(c.m_CP1_7_CaptenCamera_storyStartSenser,
                                                               EN_CP_NUM::CP3_4, EN_CP_IDX::CP3_4_1, 1))
        .step([&c] { CaptainAsks(c); }, Handover::Tap())
        .step([&c] { c.sm.ShowYesNo(EN_SELECTBUTTON::STORYSEQ, EN_SELECTBUTTON::STORYSEQ_BACK2); },
              Handover::Answer())
        .step([&c] { CountTheFare(c); }, Handover::Tap())
        .step([&c] { BoardTheCaptain(c); }, Handover::Timer(BOARD_GAP))
        .step([&c] { BoardTheHero(c); }, Handover::Sequence())
        .step([&c] { Sail(c); }, Handover::Sequence())
        .step([&c] { LandTheCaptain(c); }, Handover::Timer(LAND_GAP))
        .step([&c] { LandTheHero(c); }, Handover::Sequence())
        .step([&c] { CaptainWelcomes(c); }, Handover::Tap())
        .step([&c] { c.CaptainSays(Line::CP03_4_3); }, Handover::Tap())
        .step([&c] { c.CaptainSays(Line::CP03_4_4); }, Handover::Tap())
        .step([&c] { HeroPromises(c); }, Handover::Tap())
        .step([&c] { EndTheChapter(c); }, Handover::NextChapter(EN_CP_NUM::CP4_1, EN_CP_IDX::CP4_1_1));
    c.sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
