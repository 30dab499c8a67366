// The item box through its real windows: materials stored into a chosen slot and taken back,
// a slot that takes only its own material and only up to 99, and units the bag has no room
// for staying in the box. Box slots keep their places in the store.
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/common.h"
#include "game/menus/main_item_list_window.h"
#include "tests/game/shop_fixture.h"

namespace gb::game {
namespace {

constexpr EN_MAT MAT_A = EN_MAT::MAT_N001_1_D;
constexpr EN_MAT MAT_B = EN_MAT::MAT_N002_1_D;

class ItemBoxTest : public ::testing::Test {
protected:
    test::ShopFixture f;

    void StoreBox(int slot, EN_MAT mat, int num) {
        f.Store("KeyBoxMatNum" + std::to_string(slot), num);
        f.Store("KeyBoxMatType" + std::to_string(slot), static_cast<int>(mat));
        f.Store("KeyBoxMatFish" + std::to_string(slot), 0);
    }
    void Presses(const std::string& handler, int times) {
        for (int i = 0; i < times; ++i)
            f.Press("ItemBoxWindow." + handler);
    }
    std::string BoxShown(int slot) {
        const std::string path = "BoxSlot" + std::to_string(slot) + "/BoxSlotNum";
        return f.field.Find(path).active_self() ? f.TextOf(path) : "";
    }
    std::string Quantity() { return f.TextOf("BoxQtyNumPlate/BoxQtyNum"); }
    void StoreFrom(int box, int bag) {
        f.Press("ItemBoxWindow.BTN_SelectBoxMat(" + std::to_string(box) + ")");
        f.Press("ItemBoxWindow.BTN_Input");
        f.Press("ItemBoxWindow.BTN_SelectBugMat(" + std::to_string(bag) + ")");
    }
};

// A whole bag stack goes into box slot 2 (the bag closes its gap, the box keeps its place),
// then part of it comes back into the bag.
TEST_F(ItemBoxTest, MaterialsGoIntoAChosenSlotAndComeBack) {
    f.StoreSlot(0, MAT_A, 10);
    f.StoreSlot(1, MAT_B, 5);
    f.Start();
    f.Call("ItemBoxWindow", "PUB_Open");
    ASSERT_TRUE(f.Open("ItemBoxWindow"));
    StoreFrom(2, 0);
    ASSERT_TRUE(f.Open("BoxInputWindow"));
    f.Press("ItemBoxWindow.BTN_InputLeft");
    EXPECT_EQ(Quantity(), "10") << "below 0 the quantity wraps to the whole stack";
    f.Press("ItemBoxWindow.BTN_BoxInput");
    EXPECT_FALSE(f.Open("BoxInputWindow"));
    EXPECT_FALSE(f.Open("BoxBugWindow"));
    EXPECT_EQ(BoxShown(2), "x10");
    EXPECT_EQ(BoxShown(0), "");
    EXPECT_EQ(f.TextOf("BoxBugSlot0/BoxSlotNum"), "x5") << "the picker mirrors the bag after the move";

    f.Press("ItemBoxWindow.BTN_SelectBoxMat(2)");
    f.Press("ItemBoxWindow.BTN_Output");
    Presses("BTN_OutputRight", 4);
    f.Press("ItemBoxWindow.BTN_BoxOutput");
    EXPECT_EQ(BoxShown(2), "x6");
    EXPECT_TRUE(f.field.Played("E23_INOUT"));

    EXPECT_EQ(f.Flushed("KeyBoxMatNum2"), 6);
    EXPECT_EQ(f.Flushed("KeyBoxMatType2"), static_cast<int>(MAT_A));
    EXPECT_EQ(f.Flushed("KeyBoxMatNum0", 0), 0);
    EXPECT_EQ(f.Flushed("KeyBugMatType0"), static_cast<int>(MAT_B));
    EXPECT_EQ(f.Flushed("KeyBugMatType1"), static_cast<int>(MAT_A));
    EXPECT_EQ(f.Flushed("KeyBugMatNum1"), 4);
}

// A slot holding 80 of A marks the other bag materials as not allowed, refuses them, and takes
// at most 19 more of A: the quantity wraps to 0 after 19, and from 0 down to 19.
TEST_F(ItemBoxTest, AFilledSlotTakesOnlyItsMaterialUpTo99) {
    StoreBox(0, MAT_A, 80);
    f.StoreSlot(0, MAT_B, 5);
    f.StoreSlot(1, MAT_A, 30);
    f.Start();
    f.Call("ItemBoxWindow", "PUB_Open");
    StoreFrom(0, 0);
    EXPECT_TRUE(f.field.Find("BoxBugSlot0/BoxSlotNG").active_self());
    EXPECT_FALSE(f.field.Find("BoxBugSlot1/BoxSlotNG").active_self());
    EXPECT_FALSE(f.Open("BoxInputWindow"));
    EXPECT_TRUE(f.field.Played("E14_GUI_WAITE"));

    f.Press("ItemBoxWindow.BTN_SelectBugMat(1)");
    Presses("BTN_InputRight", 19);
    EXPECT_EQ(Quantity(), "19");
    f.Press("ItemBoxWindow.BTN_InputRight");
    EXPECT_EQ(Quantity(), "0");
    f.Press("ItemBoxWindow.BTN_InputLeft");
    EXPECT_EQ(Quantity(), "19");
    f.Press("ItemBoxWindow.BTN_BoxInput");
    EXPECT_EQ(BoxShown(0), "x99");
    EXPECT_EQ(f.ColorOf("BoxSlot0/BoxSlotNum"), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(f.Flushed("KeyBoxMatNum0"), 99);
    EXPECT_EQ(f.Flushed("KeyBugMatNum1"), 11);

    f.field.sounds.clips.clear();
    f.Press("ItemBoxWindow.BTN_SelectBoxMat(0)");
    f.Press("ItemBoxWindow.BTN_Input");
    EXPECT_FALSE(f.Open("BoxBugWindow")) << "a slot of 99 takes no more";
    EXPECT_TRUE(f.field.Played("E14_GUI_WAITE"));
}

TEST_F(ItemBoxTest, UnitsTheFullBagCannotTakeStayInTheBox) {
    StoreBox(0, MAT_A, 20);
    for (int slot = 0; slot < MainItemListWindow::SLOT_NUM; ++slot)
        f.StoreSlot(slot, MAT_B, Common::PRM_MAX_MAT);
    f.Start();
    f.Call("ItemBoxWindow", "PUB_Open");
    f.Press("ItemBoxWindow.BTN_SelectBoxMat(0)");
    f.Press("ItemBoxWindow.BTN_Output");
    Presses("BTN_OutputRight", 10);
    f.Press("ItemBoxWindow.BTN_BoxOutput");
    EXPECT_EQ(BoxShown(0), "x20");
    EXPECT_EQ(f.Flushed("KeyBoxMatNum0"), 20);
    EXPECT_EQ(f.Flushed("KeyBugMatNum29"), Common::PRM_MAX_MAT);
}

TEST_F(ItemBoxTest, EmptySlotsRefuseTakingAndADamagedSlotLoadsEmpty) {
    StoreBox(1, MAT_A, 5);
    StoreBox(3, static_cast<EN_MAT>(999), 5);
    f.Start();
    EXPECT_EQ(BoxShown(1), "x5");
    EXPECT_EQ(BoxShown(3), "");
    f.Call("ItemBoxWindow", "PUB_Open");
    f.Press("ItemBoxWindow.BTN_SelectBoxMat(0)");
    f.Press("ItemBoxWindow.BTN_Output");
    EXPECT_FALSE(f.Open("BoxOutputWindow"));
    EXPECT_TRUE(f.field.Played("E14_GUI_WAITE"));
}

}  // namespace
}  // namespace gb::game
