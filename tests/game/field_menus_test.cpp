// The bag and the fish book in the real game scene: the field controller starts them with
// what the store holds, passes a new ship to the bag, and their sounds go through it.
#include <gtest/gtest.h>

#include "game/menus/main_fish_list_window.h"
#include "game/menus/main_item_list_window.h"
#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

// Checks that the fish book and the bag, looked up in the running scene, hold what the save store
// held at start, and that a ship change and the bag's sounds pass through the field. Saved values
// have to be written before the field is started, because the windows are filled from the store
// then. The lookup keeps plain pointers into the fixture's scene, so they must not outlive the
// fixture.
struct MenuWindows {
    explicit MenuWindows(test::FieldFixture& field)
        : fish(field.Find("MenuWindows/MainFishListWindow").get_component<MainFishListWindow>()),
          bag(field.Find("MenuWindows/MainItemListWindow").get_component<MainItemListWindow>()) {}
    MainFishListWindow* fish;
    MainItemListWindow* bag;
};

TEST(FieldMenus, TheControllerStartsTheBookAndTheBagFromTheStore) {
    test::FieldFixture field;
    SaveStore& save = field.engine.save();
    save.set_int("KeyFishGetCnt6_0", 3);
    save.set_int("KeyBugMatNum0_0", 12);
    save.set_int("KeyBugMatType0_0", static_cast<int>(EN_MAT::MAT_N007_2_C));
    save.set_int("KeyBugMatFish0_0", 6);
    save.set_int("MAT_N027_1_IMPOTANT_0", 4);
    field.Start();
    const MenuWindows menus(field);
    ASSERT_NE(menus.fish, nullptr);
    ASSERT_NE(menus.bag, nullptr);
    EXPECT_EQ(menus.fish->PUB_GetFishNum(EN_KIND_FISH::N007_MAGUROIDER), 3);
    // The lines below index slots 0 and 1, so a wrong size has to end the test here.
    ASSERT_EQ(menus.bag->m_MatInfo.size(), static_cast<size_t>(MainItemListWindow::SLOT_NUM));
    EXPECT_TRUE(menus.bag->m_MatInfo[0].set);
    EXPECT_EQ(menus.bag->m_MatInfo[0].num, 12);
    EXPECT_FALSE(menus.bag->m_MatInfo[1].set);
    EXPECT_EQ(menus.bag->PUB_GetGoldenFlog(), 4);
}

TEST(FieldMenus, ANewShipReachesTheBag) {
    test::FieldFixture field;
    GameUiController& ui = field.Start();
    ui.PUB_ShipUpdate(2);
    EXPECT_EQ(MenuWindows(field).bag->m_ShipIdx, 2);
}

TEST(FieldMenus, DiscardingSoundsThroughTheField) {
    test::FieldFixture field;
    field.engine.save().set_int("KeyBugMatNum0_0", 2);
    field.StartAndSettle();
    MainItemListWindow& bag = *MenuWindows(field).bag;
    bag.BTN_MatSelect(0);
    EXPECT_TRUE(field.Played("E01_CLICK"));
    // With no amount chosen the discard is refused by tone. One step of BTN_TrashRight raises the
    // amount, so the next press goes on to the confirmation and the stored count falls from 2 to
    // 1.
    bag.BTN_Trash();
    EXPECT_TRUE(field.Played("E09_FISHING_NG"));
    EXPECT_FALSE(field.Played("E19_TRUSH"));
    bag.BTN_TrashRight();
    bag.BTN_Trash();
    bag.BTN_TrashTrue();
    EXPECT_TRUE(field.Played("E19_TRUSH"));
    EXPECT_EQ(field.SlotInt("KeyBugMatNum0"), 1);
}

}  // namespace
}  // namespace gb::game
