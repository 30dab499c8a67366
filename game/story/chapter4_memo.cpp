// Chapter 4, part CP4_2_1: the shipwright tells what a submarine takes and hands over his
// memo of it.
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/save_keys.h"
#include "game/menus/new_item_window.h"
#include "game/story/chapter4_cast.h"
#include "game/story/chapter4_parts.h"
#include "game/story/story_manager.h"

namespace gb::game {
namespace {

using Line = EN_STR_KEY_STORYMES;

constexpr int32_t FIN_CP8 = 8;

// The ship offer stays held after this part ends; it is let go when the submarine is handed over.
void WaitForTheShipwright(Chapter4Cast& c) {
    c.sm.m_GameUiController->PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP4_2);
    c.PUB_StoryMainEvent_Cp4_Init();
    c.HoldTheShipOffer(true);
}

void ShipwrightBegins(Chapter4Cast& c) {
    c.TalkMode();
    c.shipwright.Face();
    c.Says(c.shipwright, Line::CP04_2_1);
}

// The button goes away because closing the notice, not a tap, leads on from here; the joystick
// stays away too. The memo and the chapter's number are set before the notice opens, so both are
// in place when the close press arrives.
void HandOverTheMemo(Chapter4Cast& c) {
    c.sm.Set_StorySeqBtn(false);
    Common::Set_SlotInt(Common::KEY_IMPORTANT_SUBMARINEMEMO, 1);
    c.sm.PUB_Set_KEY_FIN_EVCPNUM(FIN_CP8, false);
    c.m_NewItemWindow->PUB_Open_IMPORTANT_ITEM(Common::EN_IMPORTANT_ITEMKIND::SUBMARINE_MEMO, 0);
}

// The button must come back, since the next two steps wait for a tap.
void MemoTaken(Chapter4Cast& c) {
    c.sm.Set_StorySeqBtn(true);
    c.Says(c.shipwright, Line::CP04_2_9);
}

void SentToGather(Chapter4Cast& c) {
    c.shipwright.Exit(true, true);
    c.FieldMode();
}

}  // namespace

void BuildCp4Memo(Chapter4Cast& c) {
    StoryPart part(EN_CP_NUM::CP4_2, EN_CP_IDX::CP4_2_1);
    part.step([&c] { WaitForTheShipwright(c); }, Handover::Sensor(c.m_CP4_2_Pepole_MakeShip_storyStartSenser,
                                                                  EN_CP_NUM::CP4_2, EN_CP_IDX::CP4_2_1, 1))
        .step([&c] { ShipwrightBegins(c); }, Handover::Tap());
    // The line is captured by value, because the loop variable is gone by the time the step runs.
    for (const Line line : {Line::CP04_2_2, Line::CP04_2_3, Line::CP04_2_4, Line::CP04_2_5, Line::CP04_2_6,
                            Line::CP04_2_7, Line::CP04_2_8})
        part.step([&c, line] { c.Says(c.shipwright, line); }, Handover::Tap());
    part.step([&c] { HandOverTheMemo(c); }, Handover::Press(EN_ACTSTORY_KIND::NEWITEMWINDOWCLOSEBTN))
        .step([&c] { MemoTaken(c); }, Handover::Tap())
        .step([&c] { c.Says(c.shipwright, Line::CP04_2_10); }, Handover::Tap())
        .step([&c] { SentToGather(c); }, Handover::NextChapter(EN_CP_NUM::CP4_3, EN_CP_IDX::CP4_3_1));
    c.sm.PUB_AddPart(std::move(part));
}

}  // namespace gb::game
