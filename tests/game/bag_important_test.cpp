// The bag's important items and what it starts: the panels the store shows, the ship, the
// detail texts, the page switch and the windows that copy the slot views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/text_keys.h"
#include "tests/game/menus_fixture.h"

namespace gb::game {
namespace {

using test::MenusFixture;

// Reads each panel's own switch, so the result does not depend on whether the page around the
// panels is active.
std::vector<bool> PanelsShown(const MenusFixture& f) {
    std::vector<bool> shown;
    for (const Object* panel : f.bag->m_ItmPanels)
        shown.push_back(panel->active_self());
    return shown;
}

// The keys follow different rules. The memo shows only for exactly 1, and ship 2 shows while 9
// does not. The frog panel shows even for a stored count of 0, and stays hidden only when the key
// is absent. Item flags show for 1 and for 4 but not for 0, with KeyBugItem3 belonging to panel 3
// and KeyBugItem6 to panel 6.
TEST(BagImportant, TheStoreDecidesWhichPanelsShow) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> stored;
        std::vector<bool> shown;  // SUBMARIN_MEMO, SHIP, GOLDEN_FLOG, GROUND_GEM, FIRE_GEM, ICE_GEM, BELL
    } const cases[] = {
        {"a fresh save", {}, {false, false, false, false, false, false, false}},
        {"memo, ship 2, no frog left",
         {{"KeyImportantSubmarineMemo", 1}, {"KeyImportantGetShip", 2}, {"MAT_N027_1_IMPOTANT", 0}},
         {true, true, true, false, false, false, false}},
        {"a memo flag other than 1",
         {{"KeyImportantSubmarineMemo", 2}},
         {false, false, false, false, false, false, false}},
        {"gem flags",
         {{"KeyBugItem3", 1}, {"KeyBugItem6", 4}, {"KeyBugItem5", 0}},
         {false, false, false, true, false, false, true}},
        {"a ship that was never built",
         {{"KeyImportantGetShip", 9}},
         {false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps stored values from leaking into the next one.
        MenusFixture f;
        for (const auto& [key, value] : c.stored)
            f.SetInt(key, value);
        // Init() reads the store, so the values have to be in place before it.
        f.Init();
        EXPECT_EQ(PanelsShown(f), c.shown);
    }
}

// Setting the ship key updates the panel and its picture without another Init(). The detail text
// keys are built from the ship number: 2 leads to KeyImportantGetShip2 for the name, and the same
// key with MES added for the body, which starts with a line break.
TEST(BagImportant, ANewShipShowsItsPictureAndDetail) {
    MenusFixture f;
    f.Init();
    f.bag->PUB_SetShipKey(2);
    EXPECT_TRUE(f.bag->m_ItmPanels[1]->active_self());
    EXPECT_EQ(f.bag->m_ImpItmImgs[1]->sprite(), "items/ships/ship_2");
    f.bag->BTN_ImpItemSelect(1);
    EXPECT_TRUE(f.imp_detail->is_open());
    EXPECT_EQ(f.bag->m_ImpItemName->text(), Localize::Get("KeyImportantGetShip2"));
    EXPECT_EQ(f.bag->m_ImpItemMes->text(), "\n" + Localize::Get("KeyImportantGetShip2MES"));
    EXPECT_EQ(f.bag->m_ImpItemImg->sprite(), "items/ships/ship_2");
}

TEST(BagImportant, TheFrogAndTheMemoDetailsReadTheirOwnTexts) {
    MenusFixture f;
    f.Init();
    // The detail copies its picture from the slot's image, so the test gives that image a known
    // sprite first.
    f.bag->m_ImpItmImgs[2]->set_sprite("items/important/golden_flog");
    f.bag->BTN_ImpItemSelect(2);
    EXPECT_EQ(f.bag->m_ImpItemName->text(), "Goldfrog");
    EXPECT_EQ(f.bag->m_ImpItemMes->text(),
              "A strange frog that shines gold.\nSomeone is said to collect them.");
    EXPECT_EQ(f.bag->m_ImpItemImg->sprite(), "items/important/golden_flog");
    f.bag->BTN_ImpItemSelect(0);
    EXPECT_EQ(f.bag->m_ImpItemName->text(), "Submarine Memo");
    // Other items open the detail as it was.
    f.bag->BTN_ImpItemSelect(4);
    EXPECT_EQ(f.bag->m_ImpItemName->text(), "Submarine Memo");
    EXPECT_TRUE(f.imp_detail->is_open());
}

TEST(BagPages, TheSwitchTogglesThePagesAndTheTab) {
    MenusFixture f;
    f.Init();
    const std::string mat_tab = Localize::Get(EN_STR_KEY_UI::LBL_ITEM_MAT);
    const std::string imp_tab = Localize::Get(EN_STR_KEY_UI::LBL_ITEM_IMP);
    // The state is checked before each press: the first round sees the page that Init() leaves,
    // the third shows that two presses lead back to it. The tab names the page being shown.
    for (const bool mat_page : {true, false, true}) {
        EXPECT_EQ(f.bag->m_MatList->active_self(), mat_page);
        EXPECT_EQ(f.bag->m_ItmList->active_self(), !mat_page);
        EXPECT_EQ(f.bag->m_PageTabText->text(), mat_page ? mat_tab : imp_tab);
        f.bag->BTN_RightLeft();
    }
}

// A window that copies the bag's slot views, as the scene will link it.
class LinkedWindow : public Component {
public:
    // The bag reaches a linked window through the bound name PUB_Init, so any component that binds
    // it can stand in. The list is held by reference and the name by value.
    LinkedWindow(std::string name, std::vector<std::string>& order) : Component(name) {
        bind_method("PUB_Init", [this, name, &order] { order.push_back(name); });
    }
};

// The windows are created and linked as box, sell, food, but expected as sell, food, box, so the
// order can only come from the bag itself.
TEST(BagInit, TheLinkedWindowsStartAfterTheBagInOrder) {
    MenusFixture f;
    std::vector<std::string> order;
    Object& windows = f.engine.create_object("Windows");
    f.bag->m_ItemBoxWindow = &windows.add_component<LinkedWindow>("box", order);
    f.bag->m_SellWindow = &windows.add_component<LinkedWindow>("sell", order);
    f.bag->m_FoodMakeWindow = &windows.add_component<LinkedWindow>("food", order);
    f.Init();
    EXPECT_EQ(order, (std::vector<std::string>{"sell", "food", "box"}));
}

}  // namespace
}  // namespace gb::game
