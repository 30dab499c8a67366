// The workshops through their real windows: a rod recipe one material short or a little gold
// short, the horn rod made from seeded materials with the bag closing its gaps, bait mixed
// from two fish up to what may be carried, and the ships the shipwright builds.
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/fish_para.h"
#include "game/foundation/localize.h"
#include "game/menus/food_make_window.h"
#include "game/menus/rod_make_window.h"
#include "game/menus/ship_make_window.h"
#include "tests/game/shop_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using EN_ITEM = ItemPara::EN_ITEM;
using test::ShopFixture;

using test::RED;
using test::WHITE;
constexpr int YAMITT = static_cast<int>(EN_KIND_FISH::N003_YAMITT);        // small
constexpr int HITODEMEL = static_cast<int>(EN_KIND_FISH::N004_HITODEMEL);  // small
constexpr int UMAAJI = static_cast<int>(EN_KIND_FISH::N005_UMAAJI);        // middle-sized

// The fish is stored under its own key beside the material and its count. It matters only for
// bait, where its size chooses the paste, so the rod tests leave it at 0.
void Slot(ShopFixture& f, int slot, EN_MAT mat, int num, int fish = 0) {
    f.StoreSlot(slot, mat, num);
    f.Store("KeyBugMatFish" + std::to_string(slot), fish);
}

// The horn rod's four materials, the first `first` units strong.
void HornRodMaterials(ShopFixture& f, int first) {
    // The recipe takes 50, 50, 50 and 20 units, so a first slot of 50 is just enough, the second
    // keeps 10, the third is used up and the fourth keeps 5.
    Slot(f, 0, EN_MAT::MAT_N003_1_D, first);
    Slot(f, 1, EN_MAT::MAT_N009_1_D, 60);
    Slot(f, 2, EN_MAT::MAT_N005_1_D, 50);
    Slot(f, 3, EN_MAT::MAT_N005_2_C, 25);
}

// A line of the recipe is red when the bag holds too few units and white when it holds enough.
Color LineColor(ShopFixture& f, int line) {
    return f.ColorOf("RecipeMat" + std::to_string(line) + "/MatLineNum");
}

// The horn rod is entry 0 in the window but number 3 among the rod items, so the button and the
// saved key use different numbers. A failed ASSERT leaves only this helper; the calling test goes
// on.
void OpenHornRecipe(ShopFixture& f) {
    f.Call("RodMakeWindow", "PUB_Open");
    f.Press("RodMakeWindow.BTN_OpenMakeWind(0)");
    ASSERT_TRUE(f.Open("RodRecipeWindow"));
}

TEST(RodMaker, ARecipeShortOfOneMaterialOrOfGoldTakesNothing) {
    struct Case {
        const char* name;
        int first_units;
        int gold;
        Color first_line;
    };
    // Each case is one unit below what is needed, 49 of 50 or 999 of 1000, with the other
    // requirement met. Lack of gold does not colour the material lines, so the second case expects
    // white.
    const Case cases[] = {{"49 of the first material", 49, 5000, RED}, {"999 gold", 50, 999, WHITE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is new for each case, because the stored values have to be in place before
        // Start.
        ShopFixture f;
        f.Store("KeyGold", c.gold);
        HornRodMaterials(f, c.first_units);
        f.Start();
        OpenHornRecipe(f);
        EXPECT_EQ(LineColor(f, 0), c.first_line);
        EXPECT_EQ(LineColor(f, 1), WHITE);
        f.Press("RodMakeWindow.BTN_MakeRod");
        // The refusal comes before the confirmation window opens, so nothing has been taken that
        // would need giving back.
        EXPECT_FALSE(f.Open("RodCheckWindow"));
        EXPECT_EQ(f.Gold(), c.gold);
        EXPECT_EQ(f.Flushed("KeyBugMatNum0"), c.first_units);
        EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::ROD, 3), 0), 0);
    }
}

// 1000 gold and the materials make the horn rod: slots 0 and 2 are used up, so the bag closes
// both gaps and the last column's material, once in slot 3, is taken from slot 1.
TEST(RodMaker, TheHornRodTakesItsMaterialsAndGoldAndIsStampedMade) {
    ShopFixture f;
    f.Store("KeyGold", 1000);
    HornRodMaterials(f, 50);
    f.Start();
    OpenHornRecipe(f);
    EXPECT_EQ(f.TextOf("RecipeMat0/MatLineNum"), " x50");
    // Making a rod takes two presses: this one only opens the confirmation, and the next one pays
    // for the rod.
    f.Press("RodMakeWindow.BTN_MakeRod");
    ASSERT_TRUE(f.Open("RodCheckWindow"));
    f.Press("RodMakeWindow.BTN_RodMakeCheckWindow");
    EXPECT_FALSE(f.Open("RodCheckWindow"));
    EXPECT_FALSE(f.Open("RodRecipeWindow"));
    EXPECT_TRUE(f.field.Find("RodEntry0/RodEntryStamp").active_self());
    EXPECT_EQ(f.field.ui->PUB_Get_Rod(), 0) << "a new rod is not equipped";
    f.Press("RodMakeWindow.BTN_OpenMakeWind(0)");
    EXPECT_FALSE(f.Open("RodRecipeWindow")) << "a rod made cannot be chosen again";

    EXPECT_EQ(f.Flushed("KeyGold"), 0);
    EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::ROD, 3)), 1);
    EXPECT_EQ(f.Flushed("KeyBugMatType0"), static_cast<int>(EN_MAT::MAT_N009_1_D));
    EXPECT_EQ(f.Flushed("KeyBugMatNum0"), 10);
    EXPECT_EQ(f.Flushed("KeyBugMatType1"), static_cast<int>(EN_MAT::MAT_N005_2_C));
    EXPECT_EQ(f.Flushed("KeyBugMatNum1"), 5);
    // Four materials less the two used up leave slots 0 and 1 filled, so slot 2 must now be empty.
    EXPECT_EQ(f.Flushed("KeyBugMatNum2", 0), 0);
}

TEST(RodMaker, ARecipeWithoutMaterialsCostsOnlyGold) {
    ShopFixture f;
    f.Store("KeyGold", 2500);
    Slot(f, 0, EN_MAT::MAT_N003_1_D, 7);
    f.Start();
    f.Call("RodMakeWindow", "PUB_Open");
    f.Press("RodMakeWindow.BTN_OpenMakeWind(1)");
    EXPECT_EQ(f.TextOf("RecipeMat0/MatLineName"), "");
    f.Press("RodMakeWindow.BTN_MakeRod");
    f.Press("RodMakeWindow.BTN_RodMakeCheckWindow");
    // The price is 2000, so 2500 leaves 500, and the unrelated material in slot 0 keeps its 7
    // units.
    EXPECT_EQ(f.Flushed("KeyGold"), 500);
    EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::ROD, 4)), 1);
    EXPECT_EQ(f.Flushed("KeyBugMatNum0"), 7);
}

// Tests of the bait window, which mixes a right and a left material. Each test fills its slots
// before calling Start and opens the window itself.
class BaitMaker : public ::testing::Test {
protected:
    ShopFixture f;

    // The picker is opened for one side, 1 for right and 0 for left, and the slot pressed next
    // goes to that side.
    void Choose(bool right, int slot) {
        f.Press(std::string("FoodMakeWindow.BTN_OpenSelectMatWind(") + (right ? "1" : "0") + ")");
        f.Press("FoodMakeWindow.BTN_SelectMat(" + std::to_string(slot) + ")");
    }
    // Each press asks for one more paste; presses beyond the limit leave the count where it is.
    void Right(int times) {
        for (int i = 0; i < times; ++i)
            f.Press("FoodMakeWindow.BTN_Right");
    }
    std::string Count() { return f.TextOf("PasteNumPlate/PasteNum"); }
};

TEST_F(BaitMaker, TheSizesOfTheTwoFishChooseThePaste) {
    Slot(f, 0, EN_MAT::MAT_N003_1_D, 5, YAMITT);
    Slot(f, 1, EN_MAT::MAT_N004_1_D, 5, HITODEMEL);
    Slot(f, 2, EN_MAT::MAT_N005_1_D, 5, UMAAJI);
    f.Start();
    f.Call("FoodMakeWindow", "PUB_Open");
    Choose(true, 0);
    Choose(false, 1);
    EXPECT_EQ(f.TextOf("PasteResultName"), Localize::Get("KeyItemNumFISHFOOD7")) << "two small fish";
    // Only the left side is chosen again; the result must follow at once from the right fish
    // already in place.
    Choose(false, 2);
    EXPECT_EQ(f.TextOf("PasteResultName"), Localize::Get("KeyItemNumFISHFOOD6")) << "a small and a middle fish";
    // None of the fish seeded here is used as a large one, so this pair is asked of the rule
    // directly and not through the window.
    EXPECT_EQ(FoodMakeWindow::PasteOf(FishPara::SIZE_L, FishPara::SIZE_L), EN_FOOD::F09_HP_PASTE);
}

// The picker marks the slots of the other side's fish, and choosing one of them is refused.
TEST_F(BaitMaker, TwoMaterialsOfOneFishAreRefused) {
    // Slots 0 and 1 hold different materials of the same fish, which shows that the refusal goes
    // by the fish and not by the material.
    Slot(f, 0, EN_MAT::MAT_N005_1_D, 5, UMAAJI);
    Slot(f, 1, EN_MAT::MAT_N005_2_C, 5, UMAAJI);
    Slot(f, 2, EN_MAT::MAT_N003_1_D, 5, YAMITT);
    f.Start();
    f.Call("FoodMakeWindow", "PUB_Open");
    Choose(true, 0);
    f.Press("FoodMakeWindow.BTN_OpenSelectMatWind(0)");
    EXPECT_TRUE(f.field.Find("PickerSlot1/PickerSlotNG").active_self());
    EXPECT_FALSE(f.field.Find("PickerSlot2/PickerSlotNG").active_self());
    f.Press("FoodMakeWindow.BTN_SelectMat(1)");
    EXPECT_TRUE(f.Open("PasteSelectWindow")) << "the picker stays for another choice";
    EXPECT_EQ(f.TextOf("PasteResultName"), "");
    f.Press("FoodMakeWindow.BTN_SelectMat(2)");
    EXPECT_FALSE(f.Open("PasteSelectWindow"));
    EXPECT_NE(f.TextOf("PasteResultName"), "");
}

// Holding 8 of the paste, two more may be made; using up the right material (2 units) empties
// its side and the result, and the left material loses exactly as many units.
TEST_F(BaitMaker, BaitStopsAtWhatMayBeCarriedAndAUsedUpSideEmpties) {
    Slot(f, 0, EN_MAT::MAT_N003_1_D, 2, YAMITT);
    Slot(f, 1, EN_MAT::MAT_N004_1_D, 9, HITODEMEL);
    f.Store(f.ItemKey(EN_ITEM::FISHFOOD, 7), 8);
    f.Start();
    f.Call("FoodMakeWindow", "PUB_Open");
    Choose(true, 0);
    Choose(false, 1);
    // Three presses stop at 2. Both limits meet there: 8 pastes are already held, and the right
    // material has only 2 units. The red number shows that the limit is reached.
    Right(3);
    EXPECT_EQ(Count(), "2");
    EXPECT_EQ(f.ColorOf("PasteNumPlate/PasteNum"), RED);
    f.Press("FoodMakeWindow.BTN_MakeCheck");
    ASSERT_TRUE(f.Open("PasteCheckWindow"));
    f.Press("FoodMakeWindow.BTN_Make");
    EXPECT_FALSE(f.Open("PasteCheckWindow"));
    EXPECT_FALSE(f.field.Find("PasteRight/PasteSideMat").active_self());
    EXPECT_EQ(f.TextOf("PasteResultName"), "");
    EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::FISHFOOD, 7)), 10);
    // The right material's slot is gone, so the left one moves from slot 1 to slot 0 with 9 - 2 =
    // 7 units.
    EXPECT_EQ(f.Flushed("KeyBugMatType0"), static_cast<int>(EN_MAT::MAT_N004_1_D));
    EXPECT_EQ(f.Flushed("KeyBugMatNum0"), 7);
    EXPECT_EQ(f.Flushed("KeyBugMatNum1", 0), 0);
}

TEST_F(BaitMaker, NothingIsMadeWithoutAResultOrAQuantity) {
    Slot(f, 0, EN_MAT::MAT_N003_1_D, 4, YAMITT);
    Slot(f, 1, EN_MAT::MAT_N005_1_D, 4, UMAAJI);
    f.Start();
    f.Call("FoodMakeWindow", "PUB_Open");
    // With neither side chosen there is nothing to count, so the number stays at 0.
    Right(1);
    EXPECT_EQ(Count(), "0");
    Choose(true, 0);
    Choose(false, 1);
    // Both fish are chosen now, but the quantity is still 0, and that alone keeps the confirmation
    // closed.
    f.Press("FoodMakeWindow.BTN_MakeCheck");
    EXPECT_FALSE(f.Open("PasteCheckWindow"));
    // Three up and one down make 2 pastes, which take 2 of the 4 units on each side.
    Right(3);
    f.Press("FoodMakeWindow.BTN_Left");
    f.Press("FoodMakeWindow.BTN_MakeCheck");
    f.Press("FoodMakeWindow.BTN_Make");
    EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::FISHFOOD, 6)), 2);
    EXPECT_EQ(f.Flushed("KeyBugMatNum0"), 2);
    EXPECT_EQ(f.Flushed("KeyBugMatNum1"), 2);
    EXPECT_TRUE(f.field.Find("PasteRight/PasteSideMat").active_self()) << "a side with units left stays";
}

TEST(ShipMaker, TheFirstShipIsOrderedForItsGoldAndAnnounced) {
    ShopFixture f;
    f.Store("KeyGold", 700);
    f.Start();
    f.Call("ShipMakeWindow", "PUB_Open");
    ASSERT_TRUE(f.Open("ShipMakeWindow"));
    // The first ship needs no materials, so the line shows the label for none and only gold is
    // asked.
    EXPECT_EQ(f.TextOf("ShipPanel/RecipeMat0/MatLineName"), Localize::Get(EN_STR_KEY_UI::LBL_SHIP_MAT_NONE));
    f.Press("ShipMakeWindow.BTN_MakeShip");
    ASSERT_TRUE(f.Open("ShipCheckWindow"));
    f.Press("ShipMakeWindow.BTN_ShipMakeCheckWindow");
    // Confirming closes the workshop and brings up the new item's window in its place. The ship
    // costs 650, so 700 leaves 50.
    EXPECT_FALSE(f.Open("ShipMakeWindow"));
    EXPECT_TRUE(f.Open("NewItemWindow"));
    EXPECT_EQ(f.Window<ShipMakeWindow>("ShipMakeWindow").PUB_Get_ShipIdx(), 1);
    EXPECT_EQ(f.Flushed("KeyGold"), 50);
    EXPECT_EQ(f.Flushed("KeyImportantGetShip"), 1);
}

TEST(ShipMaker, TheSecondShipWaitsForTheStoryAndNoThirdIsOffered) {
    struct Case {
        int ships;
        int finished_events;
        bool offered;
    };
    // The first ship is offered from the start and the second once event 7 is finished: 6 is too
    // early, 7 is enough. With two ships or more nothing is offered, however far the story has
    // come; the row with 5 covers a count beyond the last ship.
    const Case cases[] = {{0, 0, true}, {1, 6, false}, {1, 7, true}, {2, 99, false}, {5, 99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ships) + " ships, event " + std::to_string(c.finished_events));
        ShopFixture f;
        f.Store("KeyImportantGetShip", c.ships);
        f.Store("KeyFinEvCPNum", c.finished_events);
        f.Start();
        EXPECT_EQ(f.Window<ShipMakeWindow>("ShipMakeWindow").Check_NextShipMake(), c.offered);
    }
}

}  // namespace
}  // namespace gb::game
