// The answer buttons under a message: which of them show, what showing the select message
// takes away from the field, and what each answer value reaches.
#include <gtest/gtest.h>

#include <array>

#include "tests/game/select_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using test::LinkTrace;

using test::LEFT;
using test::RIGHT;

// Puts answer values and captions on the buttons under a message, shows the message with a block
// type, presses a button and compares the calls that reach the linked objects with an exact,
// ordered trace. The value stored on a button decides what a press does, not the button's place.
// Block type 0 takes the stick and the clock, type 1 disables the menu tabs, and type 2 serves
// where neither is being tested. Showing a message can itself write to the trace, so the trace is
// cleared between showing and pressing wherever only the answer's calls count.
TEST(FieldSelect, SideButtonsShowTogetherAndStackedButtonsReplaceThem) {
    test::SelectFixture field;
    GameUiController& ui = field.StartWired();
    EXPECT_FALSE(field.Shown("SelectMessage"));
    EXPECT_FALSE(field.Shown("SelectMessageBlock"));

    ui.PUB_Set_SelectBtn(true, EN_SELECTBUTTON::SHOP_BUY, "Buy");
    ui.PUB_Set_SelectBtn(false, EN_SELECTBUTTON::SHOP_SELL, "Sell");
    ui.PUB_SetActive_SelectMessage(true, 1, false);
    EXPECT_TRUE(field.Shown("SelectBtnLeft"));
    EXPECT_TRUE(field.Shown("SelectBtnRight"));
    EXPECT_EQ(ui.m_LeftSelectBtn.m_Name->text(), "Buy");
    EXPECT_EQ(ui.m_RightSelectBtn.m_Name->text(), "Sell");
    // A button can be visible and still lie under something that takes the press, so being
    // reachable is checked as well as being shown.
    EXPECT_EQ(field.PressStatus(LEFT), PressStatus::Reachable);

    // Three values, two captions: the third button shows without one; the fourth stays hidden.
    const std::array kinds{EN_SELECTBUTTON::FLOG_GIVE, EN_SELECTBUTTON::FLOG_INFO,
                           EN_SELECTBUTTON::NONE_EVENT_CLEAR};
    const std::array<std::string, 2> texts{"Give", "Info"};
    ui.PUB_Set_SelectBtn_Multi(kinds, texts);
    EXPECT_FALSE(field.Shown("SelectBtnLeft"));
    EXPECT_FALSE(field.Shown("SelectBtnRight"));
    const bool shown[] = {true, true, true, false};
    // The hidden fourth button is expected to have an empty caption too, so no text is left on it.
    const char* captions[] = {"Give", "Info", "", ""};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(field.Shown("SelectBtnMulti" + std::to_string(i)), shown[i]) << i;
        EXPECT_EQ(ui.m_MultiSelectBtns[i].m_Name->text(), captions[i]) << i;
    }
    // Button 1 carries FLOG_INFO, which reaches the frog as 14. The message is closed before the
    // frog is called, and the trace keeps that order.
    field.Press("GameUiController.BTN_SelectBtn_Multi(1)");
    EXPECT_EQ(field.trace, (LinkTrace{"Message:PUB_MessageOff", "Frog:PUB_SELECTBUTTON(14)"}));
    EXPECT_FALSE(field.Shown("SelectMessage"));

    // A side button hides the stacked ones again; the other side keeps its value.
    ui.PUB_Set_SelectBtn(true, EN_SELECTBUTTON::STORYSEQ, "Yes");
    EXPECT_FALSE(field.Shown("SelectBtnMulti0"));
    // The right side was given SHOP_SELL at the start. Neither the stacked set nor the new left
    // answer has overwritten it.
    EXPECT_EQ(ui.Right_SELECTBUTTON, EN_SELECTBUTTON::SHOP_SELL);

    // A stacked index no button has runs nothing and keeps the message up.
    field.trace.clear();
    // The stacked press above closed the message, so it is shown again. Otherwise the last check
    // could not tell whether the bad indices had closed it.
    ui.PUB_SetActive_SelectMessage(true, 2, false);
    ui.BTN_SelectBtn_Multi(4);
    ui.BTN_SelectBtn_Multi(-1);
    EXPECT_TRUE(field.trace.empty());
    EXPECT_TRUE(field.Shown("SelectMessage"));
}

TEST(FieldSelect, BlockTypeZeroTakesStickAndClockUntilAnAnswerGivesThemBack) {
    test::SelectFixture field;
    GameUiController& ui = field.StartWired();
    // The two sides carry the two ways of closing: NONE_EVENT just closes, while NONE_EVENT_CLEAR
    // also gives back the stick and the clock.
    ui.PUB_Set_SelectBtn(true, EN_SELECTBUTTON::NONE_EVENT, "No");
    ui.PUB_Set_SelectBtn(false, EN_SELECTBUTTON::NONE_EVENT_CLEAR, "Bye");
    ui.PUB_SetActive_SelectMessage(true, 0, false);
    EXPECT_FALSE(field.JoystickShown());
    EXPECT_EQ(field.trace, (LinkTrace{"Clock:PUB_Set_Flag_StopTime(1)"}));
    EXPECT_TRUE(field.Shown("SelectMessageBlock"));
    // Only the answers take presses now.
    EXPECT_EQ(field.PressStatus("GameUiController.BTN_MV_FishMode"), PressStatus::Covered);
    EXPECT_EQ(field.PressStatus(LEFT), PressStatus::Reachable);

    // A plain close leaves the stick away and the clock stopped.
    field.trace.clear();
    field.Press(LEFT);
    EXPECT_EQ(field.trace, (LinkTrace{"Message:PUB_MessageOff"}));
    EXPECT_FALSE(field.JoystickShown());
    EXPECT_FALSE(field.Shown("SelectMessage"));
    EXPECT_FALSE(field.Shown("SelectMessageBlock"));
    EXPECT_EQ(field.PressStatus("GameUiController.BTN_MV_FishMode"), PressStatus::Reachable);

    // The stick is still away from the first round when the message is shown again. Clearing the
    // trace afterwards drops the clock stop that showing it causes.
    ui.PUB_SetActive_SelectMessage(true, 0, false);
    field.trace.clear();
    field.Press(RIGHT);
    EXPECT_EQ(field.trace, (LinkTrace{"Clock:PUB_Set_Flag_StopTime(0)", "Message:PUB_MessageOff"}));
    EXPECT_TRUE(field.JoystickShown());

    // With a story engine in the scene the switch is its own, clock hold included.
    ui.m_StoryManager = field.story;
    field.trace.clear();
    ui.PUB_SetActive_SelectMessage(true, 0, false);
    // The story link records the call without moving the stick. A stick that still shows therefore
    // means the controller left the switch to the story engine and did not hide it on its own.
    EXPECT_TRUE(field.JoystickShown());
    field.Press(RIGHT);
    EXPECT_EQ(field.trace,
              (LinkTrace{"Story:Change_Joystick(0)", "Story:Change_Joystick(1)", "Message:PUB_MessageOff"}));
}

TEST(FieldSelect, BlockTypeOneOnlyMakesTheMenuTabsUnusable) {
    test::SelectFixture field;
    GameUiController& ui = field.StartWired();
    ui.PUB_Set_SelectBtn(true, EN_SELECTBUTTON::NONE_EVENT, "No");
    ui.PUB_SetActive_SelectMessage(true, 1, false);
    EXPECT_TRUE(field.JoystickShown());
    EXPECT_FALSE(field.Shown("SelectMessageBlock"));
    EXPECT_TRUE(field.trace.empty());
    const FieldBarButton* tabs[] = {&ui.m_MenuBtn, &ui.m_MapBtn, &ui.m_ShipBtn, &ui.m_SearchBtn};
    for (const FieldBarButton* tab : tabs)
        EXPECT_FALSE(tab->m_Button->interactable()) << tab->Root()->name();
    // The check button is turned off here, not covered: no block is shown over the field, and the
    // fishing button stays reachable.
    EXPECT_EQ(field.PressStatus("GameUiController.BTN_Check"), PressStatus::NotInteractable);
    EXPECT_EQ(field.PressStatus("GameUiController.BTN_MV_FishMode"), PressStatus::Reachable);

    // Even a plain NONE_EVENT gives the tabs back, whereas under block type 0 the same answer left
    // the stick away.
    field.Press(LEFT);
    for (const FieldBarButton* tab : tabs)
        EXPECT_TRUE(tab->m_Button->interactable()) << tab->Root()->name();
}

// One row is a value for the right button, whether a townsperson is registered, and the full trace
// expected from the press. With a townsperson the trace starts with PUB_Exit(0) and ends with
// PUB_CpuNameActive; without one neither call appears.
struct AnswerCase {
    EN_SELECTBUTTON select;
    bool talking;  // a townsperson is registered
    LinkTrace calls;
};

TEST(FieldSelect, EachAnswerReachesItsLinksAndTellsTheTownspersonWhetherToShowItsName) {
    // The last argument is 1 where the answer closes the talk or opens a shop, workshop, rest or
    // box window. It is 0 for the story step and the frog's gift, and also for 40, a value with no
    // link of its own, which leaves just the two townsperson calls. STORYSEQ stands here with and
    // without a townsperson to show that the call between them is the same.
    const AnswerCase cases[] = {
        {EN_SELECTBUTTON::NONE_EVENT,
         true,
         {"Pep:PUB_Exit(0)", "Message:PUB_MessageOff", "Pep:PUB_CpuNameActive(1)"}},
        {EN_SELECTBUTTON::STORYSEQ,
         true,
         {"Pep:PUB_Exit(0)", "Story:PUB_StorySeq", "Pep:PUB_CpuNameActive(0)"}},
        {EN_SELECTBUTTON::STORYSEQ, false, {"Story:PUB_StorySeq"}},
        {EN_SELECTBUTTON::STORYSEQ_NEXTCP, false, {"Story:PUB_StorySeq_NextCp"}},
        {EN_SELECTBUTTON::STORYSEQ_BACK, false, {"Story:PUB_StorySeq_BACK"}},
        {EN_SELECTBUTTON::STORYSEQ_BACK2, false, {"Story:PUB_StorySeq_BACK2"}},
        {EN_SELECTBUTTON::SHOP_BUY,
         true,
         {"Pep:PUB_Exit(0)", "Message:PUB_MessageOff", "Shop:PUB_Open", "Pep:PUB_CpuNameActive(1)"}},
        {EN_SELECTBUTTON::SHOP_SELL,
         true,
         {"Pep:PUB_Exit(0)", "Message:PUB_MessageOff", "Shop:PUB_SELLWindowOpen",
          "Pep:PUB_CpuNameActive(1)"}},
        {EN_SELECTBUTTON::NONE_EVENT_CLEAR,
         true,
         {"Pep:PUB_Exit(0)", "Story:Change_Joystick(1)", "Message:PUB_MessageOff",
          "Pep:PUB_CpuNameActive(1)"}},
        {EN_SELECTBUTTON::SHOP_SHIPMAKE,
         true,
         {"Pep:PUB_Exit(0)", "Message:PUB_MessageOff", "ShipMake:PUB_Open", "Pep:PUB_CpuNameActive(1)"}},
        {EN_SELECTBUTTON::SHOP_RESTWINDOW,
         true,
         {"Pep:PUB_Exit(0)", "Message:PUB_MessageOff", "Rest:PUB_Open", "Pep:PUB_CpuNameActive(1)"}},
        {EN_SELECTBUTTON::SHOP_RODMAKE,
         true,
         {"Pep:PUB_Exit(0)", "RodMake:PUB_Open", "Pep:PUB_CpuNameActive(1)"}},
        {EN_SELECTBUTTON::SHOP_FOODMAKE,
         true,
         {"Pep:PUB_Exit(0)", "FoodMake:PUB_Open", "Pep:PUB_CpuNameActive(1)"}},
        {EN_SELECTBUTTON::SHOP_ITEMBOX,
         true,
         {"Pep:PUB_Exit(0)", "ItemBox:PUB_Open", "Pep:PUB_CpuNameActive(1)"}},
        {EN_SELECTBUTTON::FLOG_GIVE,
         true,
         {"Pep:PUB_Exit(0)", "Message:PUB_MessageOff", "Frog:PUB_SELECTBUTTON(12)",
          "Pep:PUB_CpuNameActive(0)"}},
        {EN_SELECTBUTTON::FLOG_NEXTINFO, false, {"Message:PUB_MessageOff", "Frog:PUB_SELECTBUTTON(13)"}},
        {static_cast<EN_SELECTBUTTON>(40), true, {"Pep:PUB_Exit(0)", "Pep:PUB_CpuNameActive(0)"}},
    };
    test::SelectFixture field;
    GameUiController& ui = field.StartWired();
    // With the story engine set, NONE_EVENT_CLEAR shows up as Change_Joystick(1) and not as a
    // direct clock call.
    ui.m_StoryManager = field.story;
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.select)) + (c.talking ? " talking" : ""));
        ui.PUB_Set_SelectBtn(false, c.select, "Answer");
        // Some answers close the message and others leave it up, so each round shows it anew
        // before pressing.
        ui.PUB_SetActive_SelectMessage(true, 2, false);
        if (c.talking) ui.PUB_TalkOn(field.pep, EN_CHECK::SHOP);
        field.trace.clear();
        field.Press(RIGHT);
        EXPECT_EQ(field.trace, c.calls);
        // The scene is shared by all rows. A townsperson left registered would add its calls to
        // the next row that expects none.
        ui.PUB_TalkOff();
    }
}

// The gold before and after fixes the price: 30 to 0 and 1000 to 970 make the fare 30, and 250 to
// 0 makes the hole cost 250. The rows with 29 and 249 are one short and keep their gold.
struct PaidCase {
    int gold;
    EN_SELECTBUTTON select;
    int gold_after;
    LinkTrace calls;
    bool joystick_back;
};

// The fare and the hole's price are paid with exactly that much gold; one less is refused
// and nothing is taken.
TEST(FieldSelect, PaidAnswersTakeTheirPriceOnlyWhenItIsHeld) {
    // A paid fare gives the captain 1 to say and then the island as a number, 16 or 20. A refused
    // fare gives him 0, starts the clock again and brings the stick back. A refused hole reports
    // NG_Do_EVSUB_HOLE and leaves the stick away, so the two refusals must not be treated alike.
    const PaidCase cases[] = {
        {30,
         EN_SELECTBUTTON::FIRSTISLAND,
         0,
         {"Pep:PUB_Exit(0)", "Capten:PUB_CaptenTalk(1)", "Capten:PUB_CaptenShipMove(16)",
          "Pep:PUB_CpuNameActive(0)"},
         false},
        {1000,
         EN_SELECTBUTTON::THE_PADOC,
         970,
         {"Pep:PUB_Exit(0)", "Capten:PUB_CaptenTalk(1)", "Capten:PUB_CaptenShipMove(20)",
          "Pep:PUB_CpuNameActive(0)"},
         false},
        {29,
         EN_SELECTBUTTON::Cossack,
         29,
         {"Pep:PUB_Exit(0)", "Capten:PUB_CaptenTalk(0)", "Clock:PUB_Set_Flag_StopTime(0)",
          "Pep:PUB_CpuNameActive(1)"},
         true},
        {250,
         EN_SELECTBUTTON::SELECTBUTTON_EVSUB_HOLE,
         0,
         {"Pep:PUB_Exit(0)", "Sub:PUB_DoSubEvKey(1)", "Pep:PUB_CpuNameActive(0)"},
         false},
        {249,
         EN_SELECTBUTTON::SELECTBUTTON_EVSUB_HOLE,
         249,
         {"Pep:PUB_Exit(0)", "Sub:NG_Do_EVSUB_HOLE", "Pep:PUB_CpuNameActive(1)"},
         false},
    };
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " for " + std::to_string(static_cast<int>(c.select)));
        // Each row needs a scene of its own, because the gold is taken from the store at start and
        // has to be written before StartWired.
        test::SelectFixture field;
        field.engine.save().set_int("KeyGold_0", c.gold);
        GameUiController& ui = field.StartWired();
        ui.PUB_TalkOn(field.pep, EN_CHECK::TALK);
        const std::array kinds{c.select, EN_SELECTBUTTON::NONE_EVENT_CLEAR};
        const std::array<std::string, 2> texts{"Go", "No"};
        ui.PUB_Set_SelectBtn_Multi(kinds, texts);
        // Block type 0 takes the stick away first. Without that, joystick_back would be true in
        // every row.
        ui.PUB_SetActive_SelectMessage(true, 0, false);
        field.trace.clear();
        field.sounds.clips.clear();

        field.Press("GameUiController.BTN_SelectBtn_Multi(0)");
        EXPECT_EQ(field.trace, c.calls);
        EXPECT_EQ(ui.PUB_GetGold(), c.gold_after);
        EXPECT_EQ(field.SlotInt("KeyGold"), c.gold_after);
        // The pay sound is tied to gold really leaving: it must be heard in the paid rows and stay
        // silent in the refused ones.
        EXPECT_EQ(field.Played("E22_PAY"), c.gold_after != c.gold);
        EXPECT_EQ(field.JoystickShown(), c.joystick_back);
    }
}

}  // namespace
}  // namespace gb::game
