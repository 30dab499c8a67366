// Chapter 4, parts CP4_3_1 and CP4_4_1: talking to the shipwright orders the submarine through
// the ship-making window, which takes its materials and gold only when all of them are there
// (a hero without a boat is first offered the first own ship); the morning after, the next
// talk hands the submarine over.
#include "engine/core/object.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/enum_names.h"
#include "game/menus/new_item_window.h"
#include "game/menus/ship_make_window.h"
#include "game/story/chapter4_cast.h"
#include "game/story/chapter4_parts.h"
#include "game/story/message_manager.h"
#include "game/story/story_manager.h"
#include "game/story/story_start_senser.h"
#include "game/world/disp_change_manager.h"
#include "game/world/pepole_controller.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t FIN_CP9 = 9;
constexpr int32_t FIN_CP10 = 10;
constexpr int32_t ASK_AGAIN = 1;  // the step the next talk to the shipwright runs
constexpr int32_t MATERIALS_MISSING_TAP = 3;  // the tap after the materials' line runs step 4
constexpr int32_t SUBMARINE = 2;

std::string SubmarineKey() {
    return std::string(NameOf(Common::EN_STR_KEY_SUBEV::KEY_EVSUB_CP4_MAKESUBMARIN));
}

void WaitForTheTalk(Chapter4Cast& c, EN_STR_KEY_INFO label) {
    c.sm.m_GameUiController->PUB_UPDInfomationLabelText(label);
    c.PUB_StoryMainEvent_Cp4_Init();
    c.HoldTheShipOffer(true);
}

void ArmTheShipwright(Chapter4Cast& c, EN_CP_NUM chapter, EN_CP_IDX part) {
    c.sm.m_CntSequence = ASK_AGAIN;
    c.m_CP4_2_Pepole_MakeShip_storyStartSenser->PUB_FlagAct(chapter, part);
    c.HoldTheShipOffer(true);
}

// The window sets the next step itself: materials missing, gold missing, or ordered.
void Order(Chapter4Cast& c) {
    switch (c.ShipIdx()) {
    case 0:
        c.m_ShipMakeWindow->PUB_OpenSelect(c.shipwrightTalk, true);
        ArmTheShipwright(c, EN_CP_NUM::CP4_3, EN_CP_IDX::CP4_3_1);
        return;
    case 1: c.m_ShipMakeWindow->BTN_MakeShip(); return;
    default: return;
    }
}

void ShipwrightSays(Chapter4Cast& c, Line line) {
    c.TalkMode();
    c.shipwright.Face();
    c.Says(c.shipwright, line);
}

void MaterialsMissing(Chapter4Cast& c) {
    ShipwrightSays(c, Line::CP04_2_13);
    c.sm.m_CntSequence = MATERIALS_MISSING_TAP;
}

void NotOrdered(Chapter4Cast& c) {
    c.FieldMode();
    c.shipwright.Exit(true, true);
    c.HoldTheShipOffer(true);
}

// The build is written before the order's end is flushed, so a game killed in between
// neither loses what was paid nor waits for ever for a submarine nobody is building.
void Ordered(Chapter4Cast& c) {
    Common::Set_SlotInt(SubmarineKey(), DispChangeManager::SUBMARIN_WAITING);
    c.sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CP9, true);
    ShipwrightSays(c, Line::CP04_2_11);
}

void TalkDone(Chapter4Cast& c) {
    c.shipwright.Exit(true, true);
    c.FieldMode();
}

void AskForTheSubmarine(Chapter4Cast& c) {
    c.TalkMode();
    if (Common::Get_SlotInt(SubmarineKey(), 0) == DispChangeManager::SUBMARIN_MORNING) {
        c.sm.PUB_StorySeq_SetCntSequence(10);
        return;
    }
    c.shipwright.Face();
    c.Says(c.shipwright, Line::CP04_2_12);
}

void HandOverTheSubmarine(Chapter4Cast& c) {
    c.shipwright.Exit(true, true);
    c.sm.Set_StorySeqBtn(false);
    c.sm.m_GameUiController->PUB_ShipUpdate(SUBMARINE);
    c.m_NewItemWindow->PUB_Open_IMPORTANT_ITEM(Common::EN_IMPORTANT_ITEMKIND::GETSHIP, SUBMARINE);
    c.HoldTheShipOffer(false);
}

void HeroRejoices(Chapter4Cast& c) {
    c.sm.Set_StorySeqBtn(true);
    c.sm.ShowLine(c.sm.m_Player->object(), Line::CP04_4_3);
}

void EndTheChapter(Chapter4Cast& c) {
    c.sm.m_MessageManager->PUB_MessageOff();
    c.FieldMode();
    c.sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CP10, false);
}

StoryPart& EmptyUpToTen(StoryPart& part, int32_t from) {
    for (int32_t step = from; step < ShipMakeWindow::STORY_PAID; ++step) part.empty_step();
    return part;
}

void BuildTheOrder(Chapter4Cast& c) {
    StoryStartSenser* senser = c.m_CP4_2_Pepole_MakeShip_storyStartSenser;
    StoryPart part(EN_CP_NUM::CP4_3, EN_CP_IDX::CP4_3_1);
    part.step([&c] { WaitForTheTalk(c, EN_STR_KEY_INFO::INFO_CP4_3); },
              Handover::Sensor(senser, EN_CP_NUM::CP4_3, EN_CP_IDX::CP4_3_1, ASK_AGAIN))
        .step([&c] { Order(c); }, Handover::Window())
        .step([&c] { MaterialsMissing(c); }, Handover::Tap())
        .step([&c] { ShipwrightSays(c, Line::CP04_2_14); }, Handover::Tap())
        .step([&c] { NotOrdered(c); }, Handover::Sensor(senser, EN_CP_NUM::CP4_3, EN_CP_IDX::CP4_3_1, ASK_AGAIN));
    EmptyUpToTen(part, 5)
        .step([&c] { Ordered(c); }, Handover::Tap())
        .step([&c] { c.Says(c.shipwright, Line::CP04_2_12); }, Handover::Tap())
        .step([&c] { TalkDone(c); }, Handover::NextChapter(EN_CP_NUM::CP4_4, EN_CP_IDX::CP4_4_1));
    c.sm.PUB_AddPart(std::move(part));
}

void BuildTheDelivery(Chapter4Cast& c) {
    StoryStartSenser* senser = c.m_CP4_2_Pepole_MakeShip_storyStartSenser;
    StoryPart part(EN_CP_NUM::CP4_4, EN_CP_IDX::CP4_4_1);
    part.step([&c] { WaitForTheTalk(c, EN_STR_KEY_INFO::INFO_CP4_4); },
              Handover::Sensor(senser, EN_CP_NUM::CP4_4, EN_CP_IDX::CP4_4_1, ASK_AGAIN))
        .step([&c] { AskForTheSubmarine(c); }, Handover::Tap())
        .step([&c] { TalkDone(c); }, Handover::Sensor(senser, EN_CP_NUM::CP4_4, EN_CP_IDX::CP4_4_1, ASK_AGAIN));
    EmptyUpToTen(part, 3)
        .step([&c] { ShipwrightSays(c, Line::CP04_4_1); }, Handover::Tap())
        .step([&c] { c.Says(c.shipwright, Line::CP04_4_2); }, Handover::Tap())
        .step([&c] { HandOverTheSubmarine(c); }, Handover::Press(EN_ACTSTORY_KIND::NEWITEMWINDOWCLOSEBTN))
        .step([&c] { HeroRejoices(c); }, Handover::Tap())
        .step([&c] { EndTheChapter(c); }, Handover::NextChapter(EN_CP_NUM::CP5_1, EN_CP_IDX::CP5_1_1));
    c.sm.PUB_AddPart(std::move(part));
}

}  // namespace

void BuildCp4Submarine(Chapter4Cast& c) {
    BuildTheOrder(c);
    BuildTheDelivery(c);
}

}  // namespace gb::game
