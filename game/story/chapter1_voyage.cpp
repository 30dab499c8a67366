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
#include "game/story/story_moves.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t FARE = 50;  // taken without a check: the field keeps gold at 0 or more
constexpr int32_t FIN_CHAPTER1 = 0;
constexpr float PUT_TIME = 0.1f;
constexpr int32_t STEP_ASK_CAPTAIN = 6;

CaptainVoyage FirstVoyage(Chapter1Cast& c) {
    std::vector<VoyageLeg> legs;
    const EN_DIRECT headings[] = {EN_DIRECT::Migi, EN_DIRECT::Ue, EN_DIRECT::Migi, EN_DIRECT::Ue, EN_DIRECT::Hidari};
    const float seconds[] = {4.0f, 8.0f, 4.0f, 4.0f, 2.0f};
    for (size_t i = 0; i < c.waypoints.size(); ++i)
        legs.push_back({c.waypoints[i], headings[i], seconds[i]});
    return {&c.captain, c.m_CP1_7_CaptenCamera, &c.brave, c.m_CP1_1_Camera, c.m_CaptenShip,
            c.m_CP1_7_BridgePos, c.m_CP1_7_RidePos, c.m_CP1_7_ShipWaitPos_Firstisland, std::move(legs),
            EN_DIRECT::Ue, EN_ISLANDNUM::Cossack, c.m_CP1_7_CossackShipWaitPos, c.m_CP1_7_CossackRidePos,
            c.m_CP1_7_CossackBridgePos, c.m_CP1_7_CossackCaptenPos, c.m_CP1_7_CossackBravePos,
            c.m_CP1_7_CossackPlayerPos, true};
}

void MeetAtThePier(StoryManager& sm, Chapter1Cast& c) {
    sm.Set_StorySeqBtn(true);
    StorySequence(sm).append(WalkTo(sm.engine().tweens(), *c.brave.body(), *c.m_CP1_7_GoalPosPepole, PUT_TIME));
    FacePerson(*c.m_CP1_1_Camera, false);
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
    BoardWalker(sm, c.voyage, VoyageWalker::Captain);
}

}  // namespace

void BuildFirstVoyage(StoryManager& sm, Chapter1Cast& c) {
    c.voyage = FirstVoyage(c);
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
        .step([&sm, &c] { BoardWalker(sm, c.voyage, VoyageWalker::Brave); }, Handover::Timer(2.5f))
        .step([&sm, &c] { BoardWalker(sm, c.voyage, VoyageWalker::Hero); }, Handover::Sequence())
        .step([&sm, &c] { SailWaypoints(sm, c.voyage); }, Handover::Sequence())
        .step([&sm, &c] { LandWalker(sm, c.voyage, VoyageWalker::Captain, {}); }, Handover::Timer(1.0f))
        .step([&sm, &c] { LandWalker(sm, c.voyage, VoyageWalker::Brave, {}); }, Handover::Timer(1.0f))
        .step(
            [&sm, &c] {
                LandWalker(sm, c.voyage, VoyageWalker::Hero, [&sm] {
                    sm.m_CntSequence = 0;
                    sm.PUB_StoryMainEvent(EN_CP_NUM::CP1, EN_CP_IDX::CP1_8);
                });
            },
            Handover::Sequence());
    sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
