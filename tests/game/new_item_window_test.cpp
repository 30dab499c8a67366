// The notice of something new in the real game scene: equipment and gold rewards, the key
// items it also shows in the bag, and the ship tutorial that follows the first ship only.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/localize.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/new_item_window.h"
#include "game/menus/window_lookup.h"
#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

class NewItemNotice : public ::testing::Test {
protected:
    void SetUp() override {
        field.StartAndSettle();
        notice = field.Find("MenuWindows/NewItemWindow").get_component<NewItemWindow>();
        ASSERT_NE(notice, nullptr);
    }
    std::string Name() { return field.Find("NewItemName").get_component<Text>()->text(); }
    std::string Picture() { return field.Find("NewItemImg").get_component<Image>()->sprite(); }
    bool NoticeOpen() { return FindWindow(field.engine, "NewItemWindow")->is_open(); }

    test::FieldFixture field;
    NewItemWindow* notice = nullptr;
};

TEST(ThousandsText, PutsACommaBetweenGroupsOfThree) {
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1500, "1,500"}, Case{1234567, "1,234,567"},
                          Case{-20000, "-20,000"}})
        EXPECT_EQ(ThousandsText(c.value), c.text) << c.value;
}

TEST_F(NewItemNotice, ShowsAPieceOfEquipmentOrAGoldRewardWithItsJingle) {
    notice->PUB_OpenItem(ItemPara::EN_ITEM::ROD, 3);
    EXPECT_TRUE(NoticeOpen());
    EXPECT_TRUE(field.Played("E17_NEW_GET"));
    EXPECT_EQ(Name(), Localize::Get("KeyItemNumROD3"));
    EXPECT_EQ(Picture(), "items/rods/r04_horn");
    EXPECT_EQ(field.Find("NewItemMes").get_component<Text>()->text(),
              Localize::Get(EN_STR_KEY_UI::LBL_CMN_GET_ITEM));
    field.Press("NewItemWindow.Close");
    EXPECT_FALSE(NoticeOpen());

    notice->PUB_OpenItem(ItemPara::EN_ITEM::NONE, 1500);
    EXPECT_EQ(Name(), "1,500  GOLD");
    EXPECT_EQ(Picture(), NewItemWindow::GOLD_PICTURE);
}

// Closing the first ship's notice opens the ship tutorial; the second ship's does not, and
// both ships show in the bag's key items.
TEST_F(NewItemNotice, OnlyTheFirstShipLeadsToTheShipTutorial) {
    WindowControl& tutorial = *FindWindow(field.engine, "MainShipTutorialWindow");
    const auto* bag = field.Find("MenuWindows/MainItemListWindow").get_component<MainItemListWindow>();
    const Object* ship_panel = bag->m_ItmPanels[static_cast<size_t>(EN_IMP_ITEM::SHIP)];

    notice->PUB_Open_IMPORTANT_ITEM(Common::EN_IMPORTANT_ITEMKIND::GETSHIP, 1);
    EXPECT_EQ(Name(), Localize::Get("KeyImportantGetShip1"));
    EXPECT_TRUE(ship_panel->active_self());
    EXPECT_FALSE(tutorial.is_open());
    field.Press("NewItemWindow.Close");
    EXPECT_TRUE(tutorial.is_open());
    tutorial.close();

    notice->PUB_Open_IMPORTANT_ITEM(Common::EN_IMPORTANT_ITEMKIND::GETSHIP, 2);
    EXPECT_EQ(Picture(), "items/ships/ship_2");
    field.Press("NewItemWindow.Close");
    EXPECT_FALSE(tutorial.is_open());
}

}  // namespace
}  // namespace gb::game
