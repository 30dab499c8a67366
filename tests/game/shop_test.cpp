// The shop as a player uses it, through taps on the real windows: panels and sold-out items,
// the quantity that wraps around, the refusals, the purchase of a knife and a rod with the
// equip question, and bait bought up to what may be carried. Every result is read back from
// the store as the next session finds it on the disk.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/foundation/localize.h"
#include "tests/game/shop_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using EN_ITEM = ItemPara::EN_ITEM;
using EN_SHOP = ItemPara::EN_SHOP;

using test::RED;
using test::WHITE;

class ShopTest : public ::testing::Test {
protected:
    test::ShopFixture f;

    bool PanelShown(int i) { return f.field.Find("ShopItem" + std::to_string(i)).active_self(); }
    bool PanelTappable(int i) {
        return f.field.Find("ShopItem" + std::to_string(i)).get_component<Button>()->interactable();
    }
    std::string PanelPrice(int i) { return f.TextOf("ShopItem" + std::to_string(i) + "/ShopItemGoldPlate/ShopItemGold"); }
    void Quantity(const char* button, int times) {
        for (int i = 0; i < times; ++i)
            f.Press(std::string("MainShopWindow.") + button);
    }
    std::string QuantityText() { return f.TextOf("ShopSubNumPlate/ShopSubNum"); }
};

TEST_F(ShopTest, EachShopShowsItsListWithPricesAndHidesTheEmptyPanels) {
    struct Case {
        EN_SHOP shop;
        int shown;
        const char* first_price;
    };
    const Case cases[] = {{EN_SHOP::Cossack, 3, "120G"}, {EN_SHOP::DADAN, 3, "260G"}, {EN_SHOP::TALTO, 2, "7G"}};
    f.Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shop));
        f.OpenShop(c.shop);
        ASSERT_TRUE(f.Open("MainShopWindow"));
        for (int i = 0; i < MainShopWindow::MAX_ITEMPANEL; ++i)
            EXPECT_EQ(PanelShown(i), i < c.shown) << i;
        EXPECT_EQ(PanelPrice(0), c.first_price);
        EXPECT_TRUE(PanelTappable(0));
    }
    EXPECT_EQ(f.TextOf("ShopItem0/ShopItemName"), Localize::Get("KeyItemNumFISHFOOD0"));
}

// A knife bought and equipped, then a rod bought and not equipped: each pays, is owned, shows
// sold out and cannot be opened again; the declined rod leaves the rod in use as it was.
TEST_F(ShopTest, AKnifeAndARodAreBoughtTheKnifeEquippedTheRodDeclined) {
    f.Store("KeyGold", 1000);
    f.Start();
    f.OpenShop(EN_SHOP::Cossack);

    f.Press("MainShopWindow.BTN_ShopSubOpen(0)");
    ASSERT_TRUE(f.Open("ShopSubWindow"));
    EXPECT_EQ(f.TextOf("ShopSubName"), Localize::Get("KeyItemNumKNIFE0"));
    f.Press("MainShopWindow.BTN_Plus");
    EXPECT_EQ(f.TextOf("ShopSubTotal"), "120");
    f.Press("MainShopWindow.BTN_Buy");
    EXPECT_TRUE(f.Open("NewItemWindow"));
    EXPECT_TRUE(f.Open("ShopEpicWindow"));
    f.Press("NewItemWindow.Close");
    f.Press("MainShopWindow.BTN_Epic(1)");
    EXPECT_FALSE(f.Open("ShopEpicWindow"));
    EXPECT_FALSE(f.Open("ShopSubWindow"));
    EXPECT_EQ(f.Gold(), 880);
    EXPECT_EQ(f.field.ui->PUB_Get_Nife(), 0);
    EXPECT_EQ(PanelPrice(0), Localize::Get(EN_STR_KEY_UI::LBL_SHOP_SOLDOUT));
    EXPECT_FALSE(PanelTappable(0));

    const int rod_before = f.field.ui->PUB_Get_Rod();
    f.Press("MainShopWindow.BTN_ShopSubOpen(1)");
    f.Press("MainShopWindow.BTN_Plus");
    f.Press("MainShopWindow.BTN_Buy");
    f.Press("NewItemWindow.Close");
    f.Press("MainShopWindow.BTN_Epic(0)");
    EXPECT_FALSE(f.Open("ShopSubWindow"));
    EXPECT_EQ(f.field.ui->PUB_Get_Rod(), rod_before);
    EXPECT_FALSE(PanelTappable(1));

    EXPECT_EQ(f.Flushed("KeyGold"), 580);
    EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::KNIFE, 0)), 1);
    EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::ROD, 1)), 1);
    EXPECT_EQ(f.Flushed(std::string(Common::KEY_EPICNIFE)), 0);
    EXPECT_EQ(f.Flushed(std::string(Common::KEY_EPICROD), rod_before), rod_before);
}

// Too little gold: the quantity turns red and buying is refused; one step down turns it white.
TEST_F(ShopTest, TooLittleGoldIsRefusedUntilTheQuantityIsLowered) {
    f.Store("KeyGold", 20);
    f.Start();
    f.OpenShop(EN_SHOP::TALTO);
    f.Press("MainShopWindow.BTN_ShopSubOpen(0)");
    Quantity("BTN_Plus", 3);
    EXPECT_EQ(f.ColorOf("ShopSubNumPlate/ShopSubNum"), RED);
    f.field.sounds.clips.clear();
    f.Press("MainShopWindow.BTN_Buy");
    EXPECT_TRUE(f.field.Played("E14_GUI_WAITE"));
    EXPECT_EQ(f.Gold(), 20);
    EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::FISHFOOD, 0)), -12345);

    f.Press("MainShopWindow.BTN_Minus");
    EXPECT_EQ(f.ColorOf("ShopSubNumPlate/ShopSubNum"), WHITE);
    f.Press("MainShopWindow.BTN_Buy");
    EXPECT_EQ(f.Gold(), 6);
    EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::FISHFOOD, 0)), 2);
}

// With 7 of a bait held the limit is 3: the quantity wraps both ways, buying 3 fills the stack,
// the detail stays open with nothing more to choose, and a full stack is sold out in the list.
TEST_F(ShopTest, BaitIsBoughtUpToTheStackAndAFullStackIsSoldOut) {
    f.Store("KeyGold", 100);
    f.Store(f.ItemKey(EN_ITEM::FISHFOOD, 0), 7);
    f.Start();
    f.OpenShop(EN_SHOP::TALTO);
    f.Press("MainShopWindow.BTN_ShopSubOpen(0)");
    f.Press("MainShopWindow.BTN_Minus");
    EXPECT_EQ(QuantityText(), "3");
    f.Press("MainShopWindow.BTN_Plus");
    EXPECT_EQ(QuantityText(), "0");
    f.Press("MainShopWindow.BTN_Buy");
    EXPECT_EQ(f.Gold(), 100) << "a quantity of 0 buys nothing";
    Quantity("BTN_Plus", 3);
    f.Press("MainShopWindow.BTN_Buy");
    EXPECT_FALSE(f.Open("NewItemWindow")) << "a bait held before is nothing new";
    EXPECT_EQ(f.Gold(), 79);
    EXPECT_TRUE(f.Open("ShopSubWindow"));
    EXPECT_EQ(QuantityText(), Localize::Get(EN_STR_KEY_UI::LBL_SHOP_SOLDOUT));
    f.Press("MainShopWindow.BTN_Plus");
    EXPECT_EQ(QuantityText(), Localize::Get(EN_STR_KEY_UI::LBL_SHOP_SOLDOUT));
    EXPECT_FALSE(PanelTappable(0));
    EXPECT_TRUE(PanelTappable(1));
    EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::FISHFOOD, 0)), 10);
    EXPECT_EQ(f.Flushed("KeyGold"), 79);
}

TEST_F(ShopTest, ABaitNeverHeldIsAnnouncedAsNew) {
    f.Start();
    f.OpenShop(EN_SHOP::TALTO);
    f.Press("MainShopWindow.BTN_ShopSubOpen(1)");
    f.Press("MainShopWindow.BTN_Plus");
    f.Press("MainShopWindow.BTN_Buy");
    EXPECT_TRUE(f.Open("NewItemWindow"));
    EXPECT_EQ(f.Flushed(f.ItemKey(EN_ITEM::FISHFOOD, 3)), 1);
}

}  // namespace
}  // namespace gb::game
