// Headless scripts trade as a player does: walk to the keeper, talk, answer him by the caption
// of his offer, and tap through his window; the store on disk holds each result afterwards.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/app/trade_street.h"

namespace gb {
namespace {

struct StoredValue {
    const char* key;  // a slot key, without its "_0"
    const char* value;
};

struct TradeCase {
    const char* name;
    std::string seed;  // save-set lines
    std::string play;
    std::vector<StoredValue> stored;
};

std::string Gold(int gold) {
    return "save-set KeyGold_0 int " + std::to_string(gold) + "\n";
}

// Bag slot `slot` holding `num` units of material `type` cut from fish `fish`.
std::string BagSlot(int slot, int type, int fish, int num) {
    const std::string i = std::to_string(slot);
    return "save-set KeyBugMatNum" + i + "_0 int " + std::to_string(num) + "\nsave-set KeyBugMatType" + i +
           "_0 int " + std::to_string(type) + "\nsave-set KeyBugMatFish" + i + "_0 int " + std::to_string(fish) +
           "\n";
}

// Walks to the nearest keeper of `kind`, talks to him and takes his offer by its caption.
std::string Answer(const char* kind, const char* caption) {
    return std::string("autoplay goto ") + kind + "\npress GameUiController.BTN_Check\npress-text \"" + caption +
           "\" 1\n";
}

std::string Times(int n, const std::string& line) {
    std::string lines;
    for (int i = 0; i < n; ++i) lines += line;
    return lines;
}

void PlayTrades(std::span<const TradeCase> cases) {
    for (const TradeCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TradeStreet street;
        street.Seed(c.seed);
        const test::CliResult run = street.Play(c.play);
        EXPECT_EQ(run.status, 0) << run.err;
        for (const StoredValue& s : c.stored) EXPECT_EQ(street.Stored(s.key), s.value) << s.key;
    }
}

// Two of five units of a material sell at 24 gold each; the video of the double-price offer,
// watched to its end, doubles them, closed early it does not; the purse stops at its cap;
// selling the whole stack empties the slot.
TEST(TradeScript, SellsAMaterialForItsPriceOrTwiceThatAfterTheVideo) {
    const std::string seed = Gold(500) + BagSlot(0, 12, 6, 5);
    const std::string sell = Answer("SHOP", "Sell") + "press MainSellWindow.BTN_SelectMat(0) 2\n";
    const std::string offer = "press SellGoldWindow.Open 2\npress MainSellWindow.BTN_SellGoldx2 2\n";
    const std::string two = Times(2, "press MainSellWindow.BTN_SubRight\n") + "press MainSellWindow.BTN_Sell\n";
    const TradeCase cases[] = {
        {"at its price", seed, sell + two + "expect gold == 548\nexpect bag.0.num == 3\n",
         {{"KeyGold", "548"}, {"KeyBugMatNum0", "3"}}},
        {"twice the price after the video",
         seed,
         Answer("SHOP", "Sell") + offer + "until window.SellGoldWindow == 0 10\n" +
             "press MainSellWindow.BTN_SelectMat(0) 2\n" + two + "expect gold == 596\n",
         {{"KeyGold", "596"}, {"KeyBugMatNum0", "3"}}},
        {"the plain price after a video closed early",
         seed,
         Answer("SHOP", "Sell") + offer + "press VideoCard.BTN_Close 2\npress SellGoldWindow.Close 2\n" +
             "press MainSellWindow.BTN_SelectMat(0) 2\n" + two + "expect gold == 548\n",
         {{"KeyGold", "548"}}},
        {"the gold stops at its cap",
         Gold(999999990) + BagSlot(0, 12, 6, 5),
         sell + two + "expect gold == 999999999\n",
         {{"KeyGold", "999999999"}, {"KeyBugMatNum0", "3"}}},
        {"the last unit empties the slot",
         seed,
         sell + Times(5, "press MainSellWindow.BTN_SubRight\n") +
             "press MainSellWindow.BTN_Sell\nexpect bag.0.type == NULL\nexpect gold == 620\n",
         {{"KeyGold", "620"}, {"KeyBugMatNum0", "0"}}},
    };
    PlayTrades(cases);
}

// The first shop list: a knife for 120 and a rod for 300, each equipped on the question after
// it or left in the bag; too little gold and a full stack of bait are refused.
TEST(TradeScript, BuysAndEquipsAKnifeAndARodAndIsRefusedWhatItCannotHave) {
    const std::string buy = Answer("SHOP", "Buy");
    const auto purchase = [](int panel, int epic) {
        return "press MainShopWindow.BTN_ShopSubOpen(" + std::to_string(panel) +
               ") 2\npress MainShopWindow.BTN_Plus\npress MainShopWindow.BTN_Buy\npress NewItemWindow.Close 2\n" +
               "press MainShopWindow.BTN_Epic(" + std::to_string(epic) + ") 2\n";
    };
    const TradeCase cases[] = {
        {"a knife and a rod, both equipped",
         Gold(1000),
         buy + purchase(0, 1) + purchase(1, 1) + "expect gold == 580\n",
         {{"KeyGold", "580"}, {"KeyItemNumKNIFE0", "1"}, {"KeyItemNumROD1", "1"}, {"EpicNife", "0"}, {"EpicRod", "1"}}},
        {"the equip question declined",
         Gold(1000),
         buy + purchase(1, 0) + "expect gold == 700\n",
         {{"KeyItemNumROD1", "1"}, {"EpicRod", ""}}},
        {"too little gold",
         Gold(100),
         buy +
             "press MainShopWindow.BTN_ShopSubOpen(0) 2\npress MainShopWindow.BTN_Plus\npress MainShopWindow.BTN_Buy\n"
             "expect se.count.E14_GUI_WAITE == 1\nexpect window.ShopSubWindow == 1\nexpect owned.N01_NORMAL == 0\n",
         {{"KeyGold", "100"}, {"KeyItemNumKNIFE0", ""}}},
        {"a full stack of bait",
         Gold(500) + "save-set KeyItemNumFISHFOOD0_0 int 9\n",
         buy +
             "press MainShopWindow.BTN_ShopSubOpen(2) 2\npress MainShopWindow.BTN_Plus\npress MainShopWindow.BTN_Buy\n"
             "expect owned.F01_HIMOMUSI == 10\npress MainShopWindow.BTN_Plus\npress MainShopWindow.BTN_Buy\n"
             "expect se.count.E14_GUI_WAITE == 1\nexpect owned.F01_HIMOMUSI == 10\n",
         {{"KeyGold", "493"}, {"KeyItemNumFISHFOOD0", "10"}}},
    };
    PlayTrades(cases);
}

// The horn rod from its four materials and 1000 gold, and not with one unit short; bait paste
// from two small fish; the first ship for 650 gold; five units into the item box and two back,
// and a box slot filled to 99 and no further.
TEST(TradeScript, CraftsOrdersAndStoresFromSeededMaterials) {
    const std::string horn_mats = BagSlot(1, 15, 8, 50) + BagSlot(2, 6, 4, 50) + BagSlot(3, 7, 4, 20);
    const std::string rod = Answer("ROD_SHOP", "Make a Rod") +
                            "press RodMakeWindow.BTN_OpenMakeWind(0) 2\npress RodMakeWindow.BTN_MakeRod 2\n";
    const TradeCase cases[] = {
        {"the horn rod",
         Gold(1000) + BagSlot(0, 4, 2, 50) + horn_mats,
         rod + "press RodMakeWindow.BTN_RodMakeCheckWindow 2\nexpect owned.R04_HORN == 1\nexpect bag.0.num == 0\n",
         {{"KeyGold", "0"}, {"KeyItemNumROD3", "1"}, {"KeyBugMatNum0", "0"}}},
        {"the horn rod one material short",
         Gold(1000) + BagSlot(0, 4, 2, 49) + horn_mats,
         rod + "expect window.RodCheckWindow == 0\nexpect owned.R04_HORN == 0\n",
         {{"KeyGold", "1000"}, {"KeyItemNumROD3", ""}, {"KeyBugMatNum0", "49"}}},
        {"bait paste",
         BagSlot(0, 4, 2, 3) + BagSlot(1, 15, 8, 5),
         Answer("FOOD_SHOP", "Make Bait") +
             "press FoodMakeWindow.BTN_OpenSelectMatWind(1) 2\npress FoodMakeWindow.BTN_SelectMat(0) 2\n"
             "press FoodMakeWindow.BTN_OpenSelectMatWind(0) 2\npress FoodMakeWindow.BTN_SelectMat(1) 2\n" +
             Times(3, "press FoodMakeWindow.BTN_Right 1\n") +
             "press FoodMakeWindow.BTN_MakeCheck 1\npress FoodMakeWindow.BTN_Make 1\n"
             "expect owned.F08_SP_PASTE == 3\nexpect bag.0.type == MAT_N009_1_D\n",
         {{"KeyItemNumFISHFOOD7", "3"}, {"KeyBugMatType0", "15"}, {"KeyBugMatNum0", "2"}}},
        {"the first ship",
         Gold(700),
         Answer("SHIP_SHOP", "Build a Ship") +
             "press ShipMakeWindow.BTN_MakeShip 2\npress ShipMakeWindow.BTN_ShipMakeCheckWindow 2\n"
             "expect window.NewItemWindow == 1\npress NewItemWindow.Close 2\n",
         {{"KeyGold", "50"}, {"KeyImportantGetShip", "1"}}},
        {"the item box",
         BagSlot(0, 4, 2, 5),
         Answer("ITEM_BOX", "Use the Box") +
             "press ItemBoxWindow.BTN_SelectBoxMat(2) 2\npress ItemBoxWindow.BTN_Input 2\n"
             "press ItemBoxWindow.BTN_SelectBugMat(0) 2\npress ItemBoxWindow.BTN_InputLeft 1\n"
             "press ItemBoxWindow.BTN_BoxInput 1\nexpect box.2.num == 5\nexpect bag.0.num == 0\n"
             "press ItemBoxWindow.BTN_SelectBoxMat(2) 2\npress ItemBoxWindow.BTN_Output 2\n" +
             Times(2, "press ItemBoxWindow.BTN_OutputRight 1\n") +
             "press ItemBoxWindow.BTN_BoxOutput 1\nexpect box.2.num == 3\n",
         {{"KeyBoxMatNum2", "3"}, {"KeyBoxMatType2", "4"}, {"KeyBugMatNum0", "2"}}},
        {"the item box stops at 99",
         BagSlot(0, 4, 2, 5) + "save-set KeyBoxMatNum2_0 int 98\nsave-set KeyBoxMatType2_0 int 4\n" +
             "save-set KeyBoxMatFish2_0 int 2\n",
         Answer("ITEM_BOX", "Use the Box") +
             "press ItemBoxWindow.BTN_SelectBoxMat(2) 2\npress ItemBoxWindow.BTN_Input 2\n"
             "press ItemBoxWindow.BTN_SelectBugMat(0) 2\n" +
             Times(2, "press ItemBoxWindow.BTN_InputRight 1\n") +
             "press ItemBoxWindow.BTN_BoxInput 1\nexpect se.count.E14_GUI_WAITE == 1\n"
             "press ItemBoxWindow.BTN_InputRight 1\npress ItemBoxWindow.BTN_BoxInput 1\nexpect box.2.num == 99\n"
             "press ItemBoxWindow.BTN_SelectBoxMat(2) 2\npress ItemBoxWindow.BTN_Input 2\n"
             "expect se.count.E14_GUI_WAITE == 2\nexpect window.BoxBugWindow == 0\n",
         {{"KeyBoxMatNum2", "99"}, {"KeyBugMatNum0", "4"}}},
    };
    PlayTrades(cases);
}

// A night at the inn for its price, woken in the morning; the material switch turned off and
// the gauge boost started by its video and released again from the field's power-up tab.
TEST(TradeScript, SleepsAtTheInnAndStartsAndEndsTheGaugeBoost) {
    const std::string boost = "press PowerUpWindow.Open 2\npress PowerUpWindow.BTN_CheckGage 2\n"
                              "press PowerUpWindow.BTN_CheckOk 2\n";
    const TradeCase cases[] = {
        {"the inn",
         Gold(100) + "save-set KeyGameTime_0 int 21\n",
         Answer("INN", "Rest") + "press RestWindow.BTN_Morning 2\nuntil clock.hour == 7 10\nexpect gold == 80\n",
         {{"KeyGold", "80"}, {"KeyGameTime", "7"}}},
        {"the boosts",
         "",
         "press PowerUpWindow.Open 2\npress PowerUpWindow.BTN_CheckItem 2\npress PowerUpWindow.Close 2\n" + boost +
             "until boost.mode == GAGE 10\nwait 2\nexpect boost.left < 299\n" + boost +
             "wait 0.5\nexpect boost.mode == NULL\nexpect boost.left == 0\n",
         {{"KeyItemMode", "false"}}},
    };
    PlayTrades(cases);
}

}  // namespace
}  // namespace gb
