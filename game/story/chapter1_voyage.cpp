// Chapter 1's last morning: the Brave waits at the pier, the captain asks for the fare, and the
// three sail to Cossack. The chapter's end is recorded when the fare is paid.
#include "engine/engine.h"
#include "engine/tween/tween_system.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/story/chapter1_cast.h"
#include "game/story/story_manager.h"
#include "game/world/stage_name_view.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t FARE = 50;  // taken without a check: the field keeps gold at 0 or more
constexpr int32_t FIN_CHAPTER1 = 0;
constexpr float PUT_TIME = 0.1f;
constexpr int32_t STEP_ASK_CAPTAIN = 6;
constexpr float AFTER_BOARDING = 0.5f;  // with the boarding's hold, 1 s after the hero reached the ship
constexpr float AFTER_ARRIVAL = 0.5f;

std::vector<VoyageLeg> FirstVoyageLegs(const Chapter1Cast& c) {
    const EN_DIRECT headings[] = {EN_DIRECT::Migi, EN_DIRECT::Ue, EN_DIRECT::Migi, EN_DIRECT::Ue, EN_DIRECT::Hidari};
    const float seconds[] = {4.0f, 8.0f, 4.0f, 4.0f, 2.0f};
    std::vector<VoyageLeg> legs;
    for (size_t i = 0; i < c.waypoints.size(); ++i)
        legs.push_back({c.waypoints[i], headings[i], seconds[i]});
    return legs;
}

BoardingPath FromTheFirstIsland(const Chapter1Cast& c) {
    return {c.m_CP1_7_BridgePos, c.m_CP1_7_RidePos, c.m_CP1_7_ShipWaitPos_Firstisland, 1.5f, 1.5f, 1.0f};
}

LandingPath OnCossack(const Chapter1Cast& c, gb::Object* stop) {
    return {c.m_CP1_7_CossackRidePos, c.m_CP1_7_CossackBridgePos, stop, 1.0f, 1.5f, 1.5f};
}

void Board(StoryManager& sm, const Chapter1Cast& c, const StoryWalker& walker) {
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    AppendBoarding(tweens, sequence, walker, FromTheFirstIsland(c), nullptr);
}

// The hero is the last aboard: the ship takes him, and the voyage goes on 1 s after he reached it.
void BoardTheHero(StoryManager& sm, Chapter1Cast& c) {
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    AppendBoarding(tweens, sequence, StoryWalker::Hero(*sm.m_Player), FromTheFirstIsland(c), [&sm, &c] {
        sm.m_FlagCaptenShip = true;
        c.m_CaptenShip->set_layer(StoryManager::LAYER_SHIP);
    });
    sequence.append_interval(AFTER_BOARDING).append_callback([&sm] { sm.PUB_StorySeq(); });
}

// Everyone aboard waits at Cossack's ship side, hidden, while the camera rides with the ship.
void Sail(StoryManager& sm, Chapter1Cast& c) {
    gb::Object& ship = *c.m_CaptenShip;
    ship.set_layer(StoryManager::LAYER_SHIP);
    for (const StoryWalker& walker : {c.CaptainWalker(), c.BraveWalker(), StoryWalker::Hero(*sm.m_Player)})
        walker.body().set_position(c.m_CP1_7_CossackShipWaitPos->position());
    sm.SetCameraFollow(&ship);
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    AppendSailing(tweens, sequence, ship, c.legs, EN_DIRECT::Ue);
    sequence.append_interval(AFTER_ARRIVAL).append_callback([&sm] { sm.PUB_StorySeq(); });
}

// The ship is in: the banner greets the island now stored, and everyone turns to the quay.
void BringTheShipIn(StoryManager& sm, Chapter1Cast& c) {
    c.m_CaptenShip->set_layer(StoryManager::LAYER_DEFAULT);
    if (sm.m_IslandBanner) {
        sm.m_IslandBanner->PUB_ClearAreaidx();
        sm.m_IslandBanner->PUB_IslandShow(sm.m_GameUiController->m_EN_ISLANDNUM, true, false);
    }
    sm.m_FlagCaptenShip = false;
    sm.SetCameraFollow(c.m_CP1_7_CossackBridgePos);
    for (const StoryWalker& walker : {c.CaptainWalker(), c.BraveWalker(), StoryWalker::Hero(*sm.m_Player)})
        walker.Face(false);
}

void Land(StoryManager& sm, const Chapter1Cast& c, const StoryWalker& walker, gb::Object* stop) {
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    AppendLanding(tweens, sequence, walker, OnCossack(c, stop), {true, false});
}

// The hero does not turn on the gangway; at his stop he faces the town and the arrival begins.
void LandTheHero(StoryManager& sm, Chapter1Cast& c) {
    gb::TweenSystem& tweens = sm.engine().tweens();
    gb::SequenceHandle sequence = tweens.sequence(sm.object());
    AppendLanding(tweens, sequence, StoryWalker::Hero(*sm.m_Player), OnCossack(c, c.m_CP1_7_CossackPlayerPos),
                  {false, true});
    sequence.append_callback([&sm] {
        sm.SetCameraDamping(StoryManager::DEF_DAMPING);
        sm.m_CntSequence = 0;
        sm.PUB_StoryMainEvent(EN_CP_NUM::CP1, EN_CP_IDX::CP1_8);
    });
}

void MeetAtThePier(StoryManager& sm, Chapter1Cast& c) {
    sm.Set_StorySeqBtn(true);
    gb::TweenSystem& tweens = sm.engine().tweens();
    tweens.sequence(sm.object()).append(tweens.move(*c.brave.body(), c.m_CP1_7_GoalPosPepole->position(), PUT_TIME));
    c.BraveWalker().Face(false);
    c.brave.BlockTalk(true);
    c.m_CP1_7_Capten->set_active(true);
    c.captain.BlockTalk(true);
    c.m_CaptenShip->set_active(true);
}

// The fare and the island are written before the chapter's end is flushed, so a game that stops
// after the flush has paid and is bound for Cossack.
void PayTheFare(StoryManager& sm, Chapter1Cast& c) {
    GameUiController& ui = *sm.m_GameUiController;
    sm.Set_StorySeqBtn(true);
    ui.PUB_UPDGold(-FARE);
    ui.PUB_UPDMoveMap(EN_ISLANDNUM::Cossack, false);
    sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CHAPTER1, true);
    if (ui.m_FishMakerManager) ui.m_FishMakerManager->PUB_Set_ShipMoveFlag(false);
    c.captain.Exit(false, false);
    c.brave.Suppress(true);
    c.captain.Suppress(true);
    sm.SetCameraDamping(StoryManager::NONE_DAMPING);
    Board(sm, c, c.CaptainWalker());
}

}  // namespace

void BuildFirstVoyage(StoryManager& sm, Chapter1Cast& c) {
    c.legs = FirstVoyageLegs(c);
    GameUiController& ui = *sm.m_GameUiController;
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_7);
    part.step([&sm, &c] { MeetAtThePier(sm, c); }, Handover::AtOnce())
        .step([] {}, Handover::Timer(4.0f))
        .step([&sm, &c] { sm.SetCameraFollow(c.m_CP1_1_Camera); }, Handover::Timer(0.5f))
        .step(
            [&sm, &c] {
                c.brave.Face();
                sm.ShowLine(*c.m_CP1_1_Camera, Line::CP01_7_1);
            },
            Handover::Timer(2.0f))
        .step(
            [&sm, &ui] {
                ui.PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP1_6);
                sm.SetCameraFollow(&sm.m_Player->object());
            },
            Handover::Timer(1.0f))
        .step(
            [&sm, &c] {
                sm.Set_StorySeqBtn(false);
                sm.Change_Joystick(true);
                c.brave.Exit(false, true);
                c.brave.BlockTalk(false);
                c.captain.ResetFace();
            },
            Handover::Sensor(c.m_CP1_7_CaptenCamera_storyStartSenser, EN_CP_NUM::CP1, EN_CP_IDX::CP1_7,
                             STEP_ASK_CAPTAIN))
        .step(
            [&sm, &c] {
                sm.Set_StorySeqBtn(true);
                c.captain.Face();
                c.captain.Marker(false);
                sm.ShowLine(*c.m_CP1_7_CaptenCamera, Line::CP01_7_2);
                sm.Change_Joystick(false);
            },
            Handover::Tap())
        .step(
            [&sm] {
                sm.ShowAnswers({EN_SELECTBUTTON::STORYSEQ, Localize::Get(EN_SELECTBUTTON_TEXT::SELECTBUTTON_YES)},
                               {EN_SELECTBUTTON::STORYSEQ_BACK2, Localize::Get(EN_SELECTBUTTON_TEXT::SELECTBUTTON_NO)});
            },
            Handover::Answer())
        .step([&sm, &c] { PayTheFare(sm, c); }, Handover::Timer(2.5f))
        .step([&sm, &c] { Board(sm, c, c.BraveWalker()); }, Handover::Timer(2.5f))
        .step([&sm, &c] { BoardTheHero(sm, c); }, Handover::Sequence())
        .step([&sm, &c] { Sail(sm, c); }, Handover::Sequence())
        .step(
            [&sm, &c] {
                BringTheShipIn(sm, c);
                Land(sm, c, c.CaptainWalker(), c.m_CP1_7_CossackCaptenPos);
            },
            Handover::Timer(1.0f))
        .step([&sm, &c] { Land(sm, c, c.BraveWalker(), c.m_CP1_7_CossackBravePos); }, Handover::Timer(1.0f))
        .step([&sm, &c] { LandTheHero(sm, c); }, Handover::Sequence());
    sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
