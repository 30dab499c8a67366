// Chapter 3, parts CP3_1_1 and CP3_1_2: the villager by the hole tells of it, closing in on
// the camera, and asks 250 gold to open it; the hero may pay now or later through his own
// offer. Down the hole the hero and the Brave land beside each other underground.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_system.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/localize.h"
#include "game/story/chapter3_cast.h"
#include "game/story/chapter3_parts.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_start_senser.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t FIN_CP3 = 3;
constexpr float TURN_TIME = 0.2f;
constexpr float TURNED_LOOK = 2.0f;  // the x scale of a person looking left
constexpr float ZOOM_NEAR = 13.0f;
constexpr float ZOOM_NEARER = 8.0f;
constexpr float ZOOM_NEAREST = 3.0f;
constexpr float ZOOM_STEP = 1.0f;
constexpr float ZOOM_BACK = 0.3f;
constexpr float LANDING = 1.0f;
constexpr float BEFORE_COVER_LIFTS = 1.0f;  // the Brave speaks this long before the cover is gone

bool HoleOpen() {
    return Common::Get_SlotInt(NameOf(Common::EN_STR_KEY_SUBEV::KEY_EVSUB_HOLE), 0) != 0;
}

// The captain at his post and the Brave at the pier, following the hero; the villager's own
// talk waits until he has told his story.
void ArriveForTheHole(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    c.CaptainAtDadan();
    c.brave.body()->set_position(c.CP2_2_3_BravePos->position());
    c.captain.SetStoryText(Line::CP02_2_15, c.brave);
    c.brave.BlockTalk(true);
    sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP3_1);
    c.BraveFollows(true);
    c.brave.Suppress(true);
    c.holeVillager.BlockTalk(true);
    sm.ReviewOnArrival();
}

// He turns to the hero and begins.
void VillagerTurns(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    gb::Object& villager = *c.holeVillager.body();
    sm.SetCameraFollow(&villager);
    c.TalkMode();
    c.holeVillager.Face();
    c.holeVillager.Marker(false);
    const bool right_of_hero = villager.position().x > sm.m_Player->object().position().x;
    sm.engine().tweens().scale_x(villager, right_of_hero ? TURNED_LOOK : -TURNED_LOOK, TURN_TIME);
    c.Says(c.holeVillager, Line::CP03_1_1);
}

void AskThePrice(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    sm.SetCameraFollow(&sm.m_Player->object());
    sm.Set_StorySeqBtn(false);
    sm.ShowAnswers(
        StoryAnswer::Of(EN_SELECTBUTTON::STORYSEQ, EN_SELECTBUTTON_TEXT::SELECTBUTTON_PAY),
        StoryAnswer::Of(EN_SELECTBUTTON::NONE_EVENT_CLEAR, EN_SELECTBUTTON_TEXT::SELECTBUTTON_NOPAY));
    c.holeVillager.BlockTalk(false);
}

// Paying opens the hole, whose side event then sets the next step. A hole already open (paid
// through the villager's own offer) takes nothing more, and the story goes on.
void Pay(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    if (HoleOpen()) {
        sm.PUB_StorySeq();
        return;
    }
    sm.Set_StorySeqBtn(true);
    GameUiController& ui = *sm.m_GameUiController;
    const bool short_of_gold = ui.PUB_GetGold() < GameUiController::EVSUB_HOLE_GOLD;
    ui.PayEvSubHole();
    if (short_of_gold) sm.Set_StorySeqBtn(false);
}

void HoleOpened(Chapter3Cast& c) {
    c.sm.Set_StorySeqBtn(false);
    c.sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CP3, false);
}

void BuildTheVillager(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    StoryPart part(EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_1);
    part.step([&c] { ArriveForTheHole(c); },
              Handover::Sensor(c.CP3_1_Pepole_Hole_storyStartSenser, EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_1, 1))
        .step([&c] { VillagerTurns(c); }, Handover::Tap())
        .step([&c] { c.Says(c.holeVillager, Line::CP03_1_2); }, Handover::Tap())
        .step(
            [&c] {
                c.sm.Set_ChangeUpCineCam(true, ZOOM_NEAR, false);
                c.Says(c.holeVillager, Line::CP03_1_3);
            },
            Handover::Timer(ZOOM_STEP))
        .step([&sm] { sm.Set_ChangeUpCineCam(true, ZOOM_NEARER, false); }, Handover::Timer(ZOOM_STEP))
        // No line of its own: the tap gate opens on the end of CP03_1_3, typed before or after.
        .step([&sm] { sm.Set_ChangeUpCineCam(true, ZOOM_NEAREST, false); }, Handover::Tap())
        .step(
            [&sm] {
                sm.m_MessageManager->PUB_MessageOff();
                sm.Set_ChangeUpCineCam(false, StoryManager::DEF_OrthographicSize, false);
            },
            Handover::Timer(ZOOM_BACK))
        .step([&c] { c.Says(c.holeVillager, Line::CP03_1_4); }, Handover::Tap())
        .step([&c] { AskThePrice(c); }, Handover::Answer())
        .step([&c] { Pay(c); }, Handover::Window())
        .step([&c] { HoleOpened(c); },
              Handover::Sensor(c.CP3_1_Hole_storyStartSenser, EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_2, 0));
    sm.PUB_AddPart(std::move(part));
}

// Behind the hole's loading cover the two land side by side; the Brave speaks as it lifts.
void LandUnderground(Chapter3Cast& c) {
    StoryManager& sm = c.sm;
    c.brave.body()->set_position(c.m_CP3_1_BravePos->position());
    c.BraveWalker().Face(true);
    sm.m_Player->object().set_position(c.m_CP3_1_PlayerPos->position());
    c.HeroWalker().Face(false);
    const float load = sm.m_GameUiController->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN);
    sm.engine()
        .tweens()
        .sequence(sm.object())
        .append_interval(std::max(load - BEFORE_COVER_LIFTS, 0.0f))
        .append_callback([&sm] { sm.PUB_StorySeq(); });
}

void BuildTheWayDown(Chapter3Cast& c) {
    StoryPart part(EN_CP_NUM::CP3_1, EN_CP_IDX::CP3_1_2);
    part.step([&c] { c.TalkMode(); }, Handover::Timer(LANDING))
        .step([&c] { LandUnderground(c); }, Handover::Sequence())
        .step(
            [&c] {
                c.brave.Face();
                c.BraveSays(Line::CP03_1_5);
            },
            Handover::Tap())
        .step([&c] { c.BraveSays(Line::CP03_1_6); }, Handover::Tap())
        .step([&c] { c.BraveSays(Line::CP03_1_7); }, Handover::Tap())
        .step(
            [&c] {
                c.brave.ResetFace();
                c.sm.m_MessageManager->PUB_MessageOff();
                c.FieldMode();
            },
            Handover::NextChapter(EN_CP_NUM::CP3_2, EN_CP_IDX::CP3_2_1));
    c.sm.PUB_AddPart(std::move(part));
}

}  // namespace

void BuildCp3Hole(Chapter3Cast& c) {
    BuildTheVillager(c);
    BuildTheWayDown(c);
}

}  // namespace gb::game
