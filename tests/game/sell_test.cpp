// Selling materials through the real sell window: a slot's price, the quantity that wraps
// between 0 and the units held, the last unit that empties the slot and moves the later ones
// up, the gold cap, and the double price that lasts for one visit.
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/fish_mat_para.h"
#include "game/foundation/localize.h"
#include "game/menus/main_item_list_window.h"
#include "tests/game/shop_fixture.h"

namespace gb::game {
namespace {

constexpr EN_MAT CHEAP = EN_MAT::MAT_N001_1_D;
constexpr EN_MAT DEAR = EN_MAT::MAT_N007_3_B;

int Price(EN_MAT mat) {
    return FishMatPara::FishParaList[static_cast<size_t>(mat)].Sell;
}

class SellTest : public ::testing::Test {
protected:
    test::ShopFixture f;

    std::string SlotNum(int i) { return f.TextOf("SellSlot" + std::to_string(i) + "/SellSlotNum"); }
    bool SlotShown(int i) { return f.field.Find("SellSlot" + std::to_string(i) + "/SellSlotIcon").active_self(); }
    std::string PriceText() { return f.TextOf("SellSubGoldPlate/SellSubGold"); }
    void Sell(int slot, int units) {
        f.Press("MainSellWindow.BTN_SelectMat(" + std::to_string(slot) + ")");
        for (int i = 0; i < units; ++i)
            f.Press("MainSellWindow.BTN_SubRight");
        f.Press("MainSellWindow.BTN_Sell");
    }
};

TEST_F(SellTest, PartOfAStackSellsAtItsPriceAndTheLastUnitMovesTheLaterSlotsUp) {
    f.Store("KeyGold", 0);
    f.StoreSlot(0, DEAR, 3);
    f.StoreSlot(1, CHEAP, 5);
    f.Start();
    f.OpenSell();
    ASSERT_TRUE(f.Open("MainSellWindow"));
    EXPECT_EQ(SlotNum(0), "x3");
    EXPECT_EQ(SlotNum(1), "x5");
    EXPECT_FALSE(SlotShown(2));
    f.Press("MainSellWindow.BTN_SelectMat(2)");
    EXPECT_FALSE(f.Open("SellSubWindow")) << "an empty slot opens nothing";

    Sell(0, 2);
    EXPECT_EQ(f.Gold(), 2 * Price(DEAR));
    EXPECT_TRUE(f.Open("SellSubWindow"));
    EXPECT_EQ(SlotNum(0), "x1");
    EXPECT_EQ(f.TextOf("SellSubNumPlate/SellSubNum"), "0");

    f.Press("MainSellWindow.BTN_SubLeft");
    EXPECT_EQ(f.TextOf("SellSubNumPlate/SellSubNum"), "1") << "below 0 the quantity wraps to the units held";
    f.Press("MainSellWindow.BTN_Sell");
    EXPECT_FALSE(f.Open("SellSubWindow"));
    EXPECT_EQ(SlotNum(0), "x5");
    EXPECT_FALSE(SlotShown(1));
    EXPECT_EQ(f.Gold(), 3 * Price(DEAR));

    EXPECT_EQ(f.Flushed("KeyGold"), 3 * Price(DEAR));
    EXPECT_EQ(f.Flushed("KeyBugMatType0"), static_cast<int>(CHEAP));
    EXPECT_EQ(f.Flushed("KeyBugMatNum0"), 5);
    EXPECT_EQ(f.Flushed("KeyBugMatNum1", 0), 0);
}

// A whole stack of 99 is one step left of 0; the gold it brings stops at the cap.
TEST_F(SellTest, AFullStackSellsInOneStepAndTheGoldStopsAtTheCap) {
    f.Store("KeyGold", Common::PRM_MAX_GOLD - 10);
    f.StoreSlot(0, DEAR, Common::PRM_MAX_MAT);
    f.Start();
    f.OpenSell();
    f.Press("MainSellWindow.BTN_SelectMat(0)");
    f.Press("MainSellWindow.BTN_SubLeft");
    EXPECT_EQ(f.TextOf("SellSubTotal"), std::to_string(Common::PRM_MAX_MAT * Price(DEAR)));
    f.Press("MainSellWindow.BTN_Sell");
    EXPECT_EQ(f.Gold(), Common::PRM_MAX_GOLD);
    EXPECT_FALSE(SlotShown(0));
    EXPECT_EQ(f.Flushed("KeyGold"), Common::PRM_MAX_GOLD);
}

// The reward of the double-price video doubles every slot chosen afterwards, shown as the old
// price, an arrow and the new one; the next visit sells at the plain price again.
TEST_F(SellTest, TheDoublePriceLastsUntilTheWindowOpensAgain) {
    f.Store("KeyGold", 0);
    f.StoreSlot(0, CHEAP, 10);
    f.Start();
    f.OpenSell();
    f.Press("SellGoldWindow.Open");
    ASSERT_TRUE(f.Open("SellGoldWindow"));
    EXPECT_EQ(f.TextOf("SellGoldText"), Localize::Get(EN_STR_KEY_UI::LBL_SHOP_GOLDMES));
    f.Sell().PUB_AdsSellOk();
    f.field.engine.run_frame();
    EXPECT_FALSE(f.Open("SellGoldWindow"));
    EXPECT_FALSE(f.field.Find("SellGoldBtn").active_self());
    EXPECT_EQ(f.TextOf("SellMes"), Localize::Get(EN_STR_KEY_UI::LBL_SELL_MES_ADS));

    const int p = Price(CHEAP);
    Sell(0, 2);
    EXPECT_EQ(f.Gold(), 4 * p);
    EXPECT_EQ(PriceText(), "<color=white>" + std::to_string(p) + " →</color> " + std::to_string(2 * p));
    f.Press("MainSellWindow.BTN_SubRight");
    f.Press("MainSellWindow.BTN_SubRight");
    f.Press("MainSellWindow.BTN_Sell");
    EXPECT_EQ(f.Gold(), 8 * p) << "the second sale of the visit is doubled too";

    f.Press("SellSubWindow.Close");
    f.Press("MainSellWindow.Close");
    f.OpenSell();
    EXPECT_TRUE(f.field.Find("SellGoldBtn").active_self());
    EXPECT_EQ(f.TextOf("SellMes"), Localize::Get(EN_STR_KEY_UI::LBL_SELL_MES));
    Sell(0, 1);
    EXPECT_EQ(f.Gold(), 9 * p);
    EXPECT_EQ(f.Flushed("KeyGold"), 9 * p);
    EXPECT_EQ(f.Flushed("KeyBugMatNum0"), 5);
}

}  // namespace
}  // namespace gb::game
