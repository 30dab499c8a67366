// The panels of the menu hub in the real game scene, used by taps as a player would: the bag's
// discard with its confirmation and its key items, the fish book's silhouettes and details,
// equipping from the lists, and the settings page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/foundation/localize.h"
#include "game/menus/main_fish_list_window.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/window_lookup.h"
#include "game/title/volume_meter.h"
#include "game/ui_anim/multi_outline.h"
#include "tests/game/field_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using test::SLIDE_SECONDS;

class MenuPanels : public ::testing::Test {
protected:
    // The store as a previous session left it, then the scene, then the hub on panel `panel`.
    void OpenPanel(int panel) {
        field.StartAndSettle();
        field.Press("MainRadyWindow.BTN_Rady_Open");
        field.engine.run_seconds(SLIDE_SECONDS);
        field.Press("MainRadyWindow.BTN_PanelOpen(" + std::to_string(panel) + ")");
        field.engine.run_seconds(SLIDE_SECONDS);
    }
    void Store(const std::string& key, int value) { field.engine.save().set_int(key + "_0", value); }
    void StoreSlot(int slot, EN_MAT mat, int num) {
        Store("KeyBugMatNum" + std::to_string(slot), num);
        Store("KeyBugMatType" + std::to_string(slot), static_cast<int>(mat));
        Store("KeyBugMatFish" + std::to_string(slot), 0);
    }
    std::string TextOf(const std::string& path) { return field.Find(path).get_component<Text>()->text(); }
    bool Open(const char* window) {
        const WindowControl* control = FindWindow(field.engine, window);
        EXPECT_NE(control, nullptr) << "no window " << window;
        return control && control->is_open();
    }

    test::FieldFixture field;
};

// Discarding asks first; a cancel changes nothing, a part leaves the window open on the rest,
// and all of a slot empties it, closes the gap and closes the window.
TEST_F(MenuPanels, DiscardingAsksFirstAndEmptyingASlotClosesTheGap) {
    StoreSlot(0, EN_MAT::MAT_N001_1_D, 5);
    StoreSlot(1, EN_MAT::MAT_N002_1_D, 7);
    OpenPanel(2);
    EXPECT_EQ(TextOf("MatSlot0/MatSlotNum"), "x5");

    field.Press("MainItemListWindow.BTN_MatSelect(0)");
    ASSERT_TRUE(Open("TrashWindow"));
    EXPECT_EQ(TextOf("TrashHaveNum"), "x5");
    field.Press("MainItemListWindow.BTN_TrashRight");
    field.Press("MainItemListWindow.BTN_TrashRight");
    field.Press("MainItemListWindow.BTN_Trash");
    ASSERT_TRUE(Open("TrashCheckWindow"));
    field.Press("TrashCheckWindow.Close");
    EXPECT_FALSE(Open("TrashCheckWindow"));
    EXPECT_EQ(field.SlotInt("KeyBugMatNum0"), 5);

    field.Press("MainItemListWindow.BTN_Trash");
    field.Press("MainItemListWindow.BTN_TrashTrue");
    EXPECT_FALSE(Open("TrashCheckWindow"));
    EXPECT_TRUE(Open("TrashWindow"));
    EXPECT_EQ(field.SlotInt("KeyBugMatNum0"), 3);
    EXPECT_EQ(TextOf("MatSlot0/MatSlotNum"), "x3");
    EXPECT_EQ(TextOf("TrashNum"), "0");

    // Below 0 the quantity wraps to the whole count.
    field.Press("MainItemListWindow.BTN_TrashLeft");
    EXPECT_EQ(TextOf("TrashNum"), "3");
    field.Press("MainItemListWindow.BTN_Trash");
    field.Press("MainItemListWindow.BTN_TrashTrue");
    EXPECT_FALSE(Open("TrashWindow"));
    EXPECT_EQ(field.SlotInt("KeyBugMatNum0"), 7);
    EXPECT_EQ(field.SlotInt("KeyBugMatType0"), static_cast<int>(EN_MAT::MAT_N002_1_D));
    EXPECT_EQ(field.SlotInt("KeyBugMatNum1"), 0);
    EXPECT_EQ(TextOf("MatSlot0/MatSlotNum"), "x7");
    EXPECT_FALSE(field.Find("MatSlot1/MatSlotIcon").active_self());
}

// The key items page shows what the store holds; tapping one opens its detail.
TEST_F(MenuPanels, TheKeyItemsPageShowsTheShipAndItsDetail) {
    Store("KeyImportantGetShip", 2);
    OpenPanel(2);
    field.Press("MainItemListWindow.BTN_RightLeft");
    EXPECT_EQ(TextOf("ItemPageText"), Localize::Get(EN_STR_KEY_UI::LBL_ITEM_IMP));
    EXPECT_TRUE(field.Find("ImpItemPanel1").active_self());
    EXPECT_FALSE(field.Find("ImpItemPanel0").active_self());
    field.Press("MainItemListWindow.BTN_ImpItemSelect(1)");
    ASSERT_TRUE(Open("ImpItemWindow"));
    EXPECT_EQ(TextOf("ImpItemName"), Localize::Get("KeyImportantGetShip2"));
    EXPECT_EQ(field.Find("ImpItemImg").get_component<Image>()->sprite(), "items/ships/ship_2");
    field.Press("ImpItemWindow.Close");
    EXPECT_FALSE(Open("ImpItemWindow"));
}

// A fish never caught is a black silhouette with its texts hidden and a faint line; a caught
// one shows its name, record, habitat and description.
TEST_F(MenuPanels, TheFishBookHidesUncaughtFishAndDetailsCaughtOnes) {
    Store("KeyFishGetCnt6", 3);
    field.engine.save().set_float("KeyFishSizeMAX6_0", 25.5f);
    OpenPanel(1);
    EXPECT_FLOAT_EQ(field.Find("FishLine0/FishLineText").get_component<Text>()->color().a,
                    MainFishListWindow::NOT_GET_COLOR.a);
    EXPECT_FLOAT_EQ(field.Find("FishLine6/FishLineText").get_component<Text>()->color().a,
                    MainFishListWindow::GET_COLOR.a);

    const Image& picture = *field.Find("FishInfoPicture").get_component<Image>();
    field.Press("MainFishListWindow.BTN_SelectFishInfo(0)");
    EXPECT_EQ(picture.color(), MainFishListWindow::NOT_GET_PICTURE_COLOR);
    EXPECT_EQ(TextOf("FishInfoName"), MainFishListWindow::UNKNOWN_TEXT);
    EXPECT_EQ(TextOf("FishSize"), MainFishListWindow::UNKNOWN_SIZE);
    EXPECT_EQ(TextOf("FishLive"), Localize::Get("LBL_FL_LIVEMES0"));

    field.Press("MainFishListWindow.BTN_SelectFishInfo(6)");
    EXPECT_EQ(picture.color(), MainFishListWindow::GET_COLOR);
    EXPECT_EQ(TextOf("FishInfoNomber"), "No.007");
    EXPECT_EQ(TextOf("FishInfoName"), Localize::Get("N007_MAGUROIDER"));
    EXPECT_EQ(TextOf("FishNum"), "3");
    EXPECT_EQ(TextOf("FishSize"), "25.50cm");
    EXPECT_EQ(TextOf("FishLive"), Localize::Get("LBL_FL_LIVEMES6"));
    EXPECT_NE(TextOf("FishLive"), "LBL_FL_LIVEMES6");
    EXPECT_NE(TextOf("FishMes"), MainFishListWindow::UNKNOWN_TEXT);
}

// Tapping an entry equips it: the marker and outline move, the store and the field
// controller follow; the knives' no-item entry takes the knife off.
TEST_F(MenuPanels, EquippingFromTheListsReachesTheStoreAndTheField) {
    Store("KeyItemNumROD0", 1);
    Store("KeyItemNumROD3", 1);
    Store("KeyItemNumKNIFE2", 1);
    OpenPanel(3);
    EXPECT_TRUE(field.Find("LodListPanel/EquipView/EquipContent/EquipEntry3").active_self());
    EXPECT_FALSE(field.Find("LodListPanel/EquipView/EquipContent/EquipEntry1").active_self());
    field.Press("MainLodListWindow.BTN_EpiqNife(3)");
    EXPECT_EQ(field.ui->PUB_Get_Rod(), 3);
    EXPECT_EQ(field.SlotInt("EpicRod"), 3);
    EXPECT_TRUE(field.Find("LodListPanel/EquipView/EquipContent/EquipEntry3/EquipMark").active_self());
    EXPECT_FALSE(field.Find("LodListPanel/EquipView/EquipContent/EquipEntry0/EquipMark").active_self());
    EXPECT_TRUE(field.Find("LodListPanel/EquipView/EquipContent/EquipEntry3/EquipName")
                    .get_component<MultiOutline>()
                    ->enabled());

    field.Press("MainRadyWindow.BTN_Close");
    field.engine.run_seconds(SLIDE_SECONDS);
    field.Press("MainRadyWindow.BTN_PanelOpen(5)");
    field.engine.run_seconds(SLIDE_SECONDS);
    field.Press("MainNifeListWindow.BTN_EpiqNife(2)");
    EXPECT_EQ(field.ui->PUB_Get_Nife(), 2);
    field.Press("MainNifeListWindow.BTN_NotEpiq");
    EXPECT_EQ(field.ui->PUB_Get_Nife(), -1);
    EXPECT_EQ(field.SlotInt("EpicNife"), -1);
}

// The settings page steps the volumes with their meters and flips the vibration switch.
TEST_F(MenuPanels, TheSettingsPageStepsTheVolumesAndFlipsTheVibration) {
    field.engine.save().set_int("KeyBGM", 3);
    OpenPanel(8);
    const std::string before = TextOf("BGMText");
    field.Press("MainConfigWindow.BTN_SND_BgmLeft");
    EXPECT_EQ(field.engine.save().get_int("KeyBGM", -1), 2);
    EXPECT_NE(TextOf("BGMText"), before);
    EXPECT_EQ(field.Find("ConfListPanel/BgmMeter1").get_component<Image>()->color(), VolumeMeter::ON_COLOR);
    EXPECT_EQ(field.Find("ConfListPanel/BgmMeter2").get_component<Image>()->color(), VolumeMeter::OFF_COLOR);
    const int vibe = field.engine.save().get_int("KeyVIBE", 0);
    field.Press("MainConfigWindow.BTN_LNG_Right");
    EXPECT_EQ(field.engine.save().get_int("KeyVIBE", -1), 1 - vibe);
}

}  // namespace
}  // namespace gb::game
