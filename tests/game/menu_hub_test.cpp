// The menu hub in the real game scene, driven by taps on its buttons: opening from the field's
// tabs, showing and leaving a list, the direct openings from the fishing controls, taps while
// a panel slides, and the tutorial buttons bound by name to their windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/localize.h"
#include "game/menus/main_rady_window.h"
#include "game/menus/window_lookup.h"
#include "tests/game/field_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using test::SLIDE_SECONDS;

const std::vector<std::string> LIST_PANELS = {"FishListPanel", "ItemListPanel", "LodListPanel",
                                              "FoodListPanel", "NifeListPanel", "DressListPanel",
                                              "TutoListPanel", "ConfListPanel"};

class MenuHub : public ::testing::Test {
protected:
    void SetUp() override { field.StartAndSettle(); }

    bool Open(const char* window) {
        const WindowControl* control = FindWindow(field.engine, window);
        EXPECT_NE(control, nullptr) << "no window " << window;
        return control && control->is_open();
    }
    std::string Title() { return field.Find("RadyTitleText").get_component<Text>()->text(); }
    float Y(const std::string& path) { return field.Find(path).rect()->anchored_position.y; }
    std::vector<std::string> ShownLists() {
        std::vector<std::string> shown;
        for (const std::string& panel : LIST_PANELS)
            if (field.Find(panel).active_self()) shown.push_back(panel);
        return shown;
    }
    void OpenMenu() {
        field.Press("MainRadyWindow.BTN_Rady_Open");
        field.engine.run_seconds(SLIDE_SECONDS);
    }
    void EnterFishMode() {
        field.Press("GameUiController.BTN_MV_FishMode");
        field.engine.run_seconds(SLIDE_SECONDS);
    }

    test::FieldFixture field;
};

TEST_F(MenuHub, TheMenuTabOpensTheHubAListGoesBackThenTheHubClosesAndTheBarsReturn) {
    EXPECT_FALSE(Open("MainRadyWindow"));
    OpenMenu();
    EXPECT_TRUE(Open("MainRadyWindow"));
    EXPECT_FLOAT_EQ(Y("MoveBtnsRect"), MainRadyWindow::BTNS_HIDDEN_Y);
    EXPECT_FLOAT_EQ(Y("RadyCloseBtnRect"), 0.0f);
    EXPECT_EQ(Title(), Localize::Get(EN_STR_KEY_UI::LBL_MAIN_RADY));

    field.Press("MainRadyWindow.BTN_PanelOpen(2)");
    field.engine.run_seconds(SLIDE_SECONDS);
    EXPECT_EQ(ShownLists(), std::vector<std::string>{"ItemListPanel"});
    EXPECT_FLOAT_EQ(field.X("ItemListPanel"), 0.0f);
    EXPECT_FLOAT_EQ(field.X("RadyPanel"), MainRadyWindow::MAIN_OUT_X);
    EXPECT_EQ(Title(), Localize::Get(EN_STR_KEY_UI::LBL_MAIN_ITEM));

    // The first close goes back to the menu buttons, the second closes; on a desktop Escape is
    // the close button.
    field.engine.keyboard().push(Key::Escape, true);
    field.engine.run_frame();
    field.engine.keyboard().push(Key::Escape, false);
    field.engine.run_seconds(SLIDE_SECONDS);
    EXPECT_TRUE(Open("MainRadyWindow"));
    EXPECT_EQ(ShownLists(), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(field.X("RadyPanel"), 0.0f);
    field.Press("MainRadyWindow.BTN_Close");
    field.engine.run_seconds(SLIDE_SECONDS);
    EXPECT_FALSE(Open("MainRadyWindow"));
    EXPECT_FLOAT_EQ(Y("MoveBtnsRect"), 0.0f);
    EXPECT_FLOAT_EQ(Y("RadyCloseBtnRect"), MainRadyWindow::BTNS_HIDDEN_Y);
    // The hub opens again from the tab that came back.
    OpenMenu();
    EXPECT_TRUE(Open("MainRadyWindow"));
}

// The menu's title button is the field's one way back to the title.
TEST_F(MenuHub, TheTitleButtonLeavesTheFieldForTheTitle) {
    OpenMenu();
    field.Press("GameUiController.BTN_Title");
    for (int i = 0; i < 300 && field.engine.scene_name() != "Title"; ++i)
        field.engine.run_frame();
    EXPECT_EQ(field.engine.scene_name(), "Title");
}

// The rod and bait buttons of the fishing bar open straight on their list; closing leaves the
// main panel in place, so the next menu opening starts on it.
TEST_F(MenuHub, TheFishingButtonsOpenTheirListAndClosingLeavesTheMainPanelReady) {
    struct Case {
        const char* open;
        const char* panel;
    };
    for (const Case& c : {Case{"MainRadyWindow.BTN_Lod_Open", "LodListPanel"},
                          Case{"MainRadyWindow.BTN_Food_Open", "FoodListPanel"}}) {
        SCOPED_TRACE(c.panel);
        EnterFishMode();
        field.Press(c.open);
        field.engine.run_seconds(SLIDE_SECONDS);
        EXPECT_TRUE(Open("MainRadyWindow"));
        EXPECT_EQ(ShownLists(), std::vector<std::string>{c.panel});
        EXPECT_FLOAT_EQ(Y("FishBtnsRect"), MainRadyWindow::BTNS_HIDDEN_Y);
        field.Press(c.open == std::string("MainRadyWindow.BTN_Lod_Open") ? "MainRadyWindow.BTN_LodClose"
                                                                         : "MainRadyWindow.BTN_FoodClose");
        field.engine.run_seconds(SLIDE_SECONDS);
        EXPECT_FALSE(Open("MainRadyWindow"));
        EXPECT_FLOAT_EQ(Y("FishBtnsRect"), 0.0f);
        field.Press("GameUiController.BTN_FS_MoveMode");
        field.engine.run_seconds(SLIDE_SECONDS);
        OpenMenu();
        EXPECT_EQ(ShownLists(), std::vector<std::string>{});
        EXPECT_FLOAT_EQ(field.X("RadyPanel"), 0.0f);
        field.Press("MainRadyWindow.BTN_Close");
        field.engine.run_seconds(SLIDE_SECONDS);
    }
}

// The panels move too fast for a tap to stay on its button, so while a list slides they take
// no taps: a tap then changes nothing, and the same tap once the list is in place acts.
TEST_F(MenuHub, ATapWhileAListSlidesIsNotTakenAndActsOnceItStands) {
    OpenMenu();
    // Where the bag's button stands now, moving or not.
    const auto bag_button = [&] {
        const auto candidates = field.engine.ui().press_candidates("MainRadyWindow.BTN_PanelOpen(2)");
        EXPECT_FALSE(candidates.empty());
        return candidates.empty() ? Vec2{}
                                  : field.engine.ui().canvas_to_screen(candidates.front().canvas_point);
    };
    const auto tap = [&] {
        const Vec2 at = bag_button();
        field.engine.ui().push_pointer({0, PointerPhase::Down, at});
        field.engine.run_frame();
        field.engine.ui().push_pointer({0, PointerPhase::Up, at});
        field.engine.run_frame();
    };
    // Taken, a press starts on the button; a tap lost to the motion starts one and clicks nothing.
    int presses = 0;
    field.Find("RadyMenuBtn1").get_component<Button>()->on_pointer_down().add([&presses] { ++presses; });
    field.Press("MainRadyWindow.BTN_PanelOpen(1)");
    tap();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(ShownLists(), std::vector<std::string>{"FishListPanel"});
    field.engine.run_seconds(SLIDE_SECONDS);
    field.Press("MainRadyWindow.BTN_Close");
    tap();
    field.engine.run_seconds(SLIDE_SECONDS);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(ShownLists(), std::vector<std::string>{});
    tap();
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(ShownLists(), std::vector<std::string>{"ItemListPanel"});
    EXPECT_EQ(Title(), Localize::Get(EN_STR_KEY_UI::LBL_MAIN_ITEM));
}

// Each button of the tutorial panel opens its tutorial, which is found by name when tapped.
TEST_F(MenuHub, TheTutorialButtonsOpenTheirTutorials) {
    OpenMenu();
    field.Press("MainRadyWindow.BTN_PanelOpen(7)");
    field.engine.run_seconds(SLIDE_SECONDS);
    for (const char* window : {"MainFishingTutorialWindow", "MainInfoTutorialWindow", "MainMatTutorialWindow",
                               "MainGoldTutorialWindow", "MainFoodTutorialWindow", "MainCmTutorialWindow",
                               "MainShipTutorialWindow"}) {
        SCOPED_TRACE(window);
        EXPECT_FALSE(Open(window));
        field.Press(std::string(window) + ".Open");
        EXPECT_TRUE(Open(window));
        FindWindow(field.engine, window)->close();
    }
}

// The fix button opens the rod setting over the fishing bar, which shares the hub's close button.
TEST_F(MenuHub, TheFixButtonOpensTheRodSettingWhoseCloseBringsTheBarBack) {
    EnterFishMode();
    field.Press("MainLodSettingWindow.Open");
    field.engine.run_seconds(SLIDE_SECONDS);
    EXPECT_TRUE(Open("MainLodSettingWindow"));
    EXPECT_FLOAT_EQ(Y("FishBtnsRect"), MainRadyWindow::BTNS_HIDDEN_Y);
    const int speed = field.SlotInt("RodSpeed", 4);
    field.Press("MainLodSettingWindow.BTN_Right");
    EXPECT_EQ(field.SlotInt("RodSpeed"), speed + 1);
    field.Press("MainLodSettingWindow.BTN_Close");
    field.engine.run_seconds(SLIDE_SECONDS);
    EXPECT_FALSE(Open("MainLodSettingWindow"));
    EXPECT_FLOAT_EQ(Y("FishBtnsRect"), 0.0f);
    // The close button goes back to the hub's handler for the next opening.
    field.Press("MainRadyWindow.BTN_Lod_Open");
    field.engine.run_seconds(SLIDE_SECONDS);
    field.Press("MainRadyWindow.BTN_LodClose");
    field.engine.run_seconds(SLIDE_SECONDS);
    EXPECT_FALSE(Open("MainRadyWindow"));
}

}  // namespace
}  // namespace gb::game
