/*
 * Runs a shop from list to purchase. PUB_Open turns the cells of the current shop's table into
 * panels and keeps a copy of each offer in m_ST_SHOPSUB, which the detail and the purchase then
 * read through Selected(). The quantity buttons keep m_BuyNum within m_BuyRimit and work out
 * m_BuyOverGold, on which BTN_Buy decides. Bait goes straight on to BuyEnd, while a knife or rod
 * first waits for the answer in BTN_Epic. While m_FlagStoryAct is set, the tap on a panel and the
 * end of the purchase take the lesson's path instead.
 */
#include "game/menus/main_shop_window.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/item_pictures.h"
#include "game/menus/main_food_list_window.h"
#include "game/menus/main_lod_list_window.h"
#include "game/menus/main_nife_list_window.h"
#include "game/menus/new_item_window.h"

namespace gb::game {
namespace {

using EN_ITEM = ItemPara::EN_ITEM;

// The story's shopping lesson hears how the lesson went through its sequence counter.
constexpr int32_t STORY_WRONG_PANEL = 1;
constexpr int32_t STORY_BOUGHT = 3;

void Open(gb::WindowControl* window) {
    if (window) window->open();
}

void Close(gb::WindowControl* window) {
    if (window) window->close();
}

std::string PriceText(int32_t gold) {
    return std::to_string(gold) + "G";
}

}  // namespace

MainShopWindow::MainShopWindow() : Component("MainShopWindow") {
    bind_method_int("PUB_SetKind", [this](int kind) { PUB_SetKind(kind); });
    // The name leads to the overload without a shop number, so a caller by name sets the shop
    // through PUB_SetKind first.
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("PUB_SELLWindowOpen", [this] { PUB_SELLWindowOpen(); });
    bind_method("PUB_FlagStoryAct", [this] { PUB_FlagStoryAct(); });
    bind_method_int("BTN_ShopSubOpen", [this](int id) { BTN_ShopSubOpen(id); });
    bind_method("BTN_Plus", [this] { BTN_Plus(); });
    bind_method("BTN_Minus", [this] { BTN_Minus(); });
    bind_method("BTN_Buy", [this] { BTN_Buy(); });
    bind_method_int("BTN_Epic", [this](int epic) { BTN_Epic(epic != 0); });
}

void MainShopWindow::Start() {
    SetFixedLabels(m_Labels);
}

// A shop number outside the table keeps the shop that was set.
void MainShopWindow::PUB_SetKind(int32_t shopkind) {
    // PUB_Open indexes ShopList with m_shopkind without a further check and relies on this range.
    if (shopkind < 0 || shopkind >= static_cast<int32_t>(ItemPara::SHOP_NUM)) return;
    m_shopkind = shopkind;
}

// A number that PUB_SetKind refuses still opens the window, with the shop set before.
void MainShopWindow::PUB_Open(int32_t shopkind) {
    PUB_SetKind(shopkind);
    PUB_Open();
}

// Also called by BuyEnd, to redraw prices and sold-out marks after a purchase.
void MainShopWindow::PUB_Open() {
    const auto& list = ItemPara::ShopList[static_cast<size_t>(m_shopkind)];
    // Bounded by both the linked views and the table, since the scene may hold fewer or more
    // panels than a shop has cells.
    const int32_t panels = std::min(static_cast<int32_t>(m_ItemPanels.size()), MAX_ITEMPANEL);
    for (int32_t i = 0; i < panels; ++i) {
        const ItemPara::ST_SHOPLIST& cell = list[static_cast<size_t>(i)];
        if (cell.ItemKind == EN_ITEM::NONE) {
            SetShown(m_ItemPanels[static_cast<size_t>(i)].Panel, false);
            continue;
        }
        ShowPanel(i, cell);
    }
    Open(m_ThisWind);
}

// Copies the cell into m_ST_SHOPSUB and draws it. A sold-out entry keeps its price in the copy;
// only the panel's text, colours and button change.
void MainShopWindow::ShowPanel(int32_t i, const ItemPara::ST_SHOPLIST& cell) {
    ST_SHOP_UI& ui = m_ItemPanels[static_cast<size_t>(i)];
    ST_SHOPSUB& sub = m_ST_SHOPSUB[static_cast<size_t>(i)];
    sub.ItemKind = cell.ItemKind;
    sub.Itemidx = cell.ItemIdx;
    sub.name = Localize::Get(Common::GetItemNumKey(cell.ItemKind, cell.ItemIdx));
    sub.Gold = ItemPara::ItemParaList[ToIndex(cell.ItemKind)][static_cast<size_t>(cell.ItemIdx)].Gold;
    // Any kind other than knife or rod takes its picture from the bait set.
    const EN_ITEM picture_kind = cell.ItemKind == EN_ITEM::KNIFE || cell.ItemKind == EN_ITEM::ROD
                                     ? cell.ItemKind
                                     : EN_ITEM::FISHFOOD;
    sub.sprite = ItemPicture(picture_kind, cell.ItemIdx);
    SetSprite(ui.Img, sub.sprite);
    SetText(ui.Name, sub.name);
    const bool sold_out = Check_SoldOut(cell.ItemKind, cell.ItemIdx);
    SetText(ui.Gold, sold_out ? Localize::Get(EN_STR_KEY_UI::LBL_SHOP_SOLDOUT) : PriceText(sub.Gold));
    SetColor(ui.Gold, sold_out ? OVER_COLOR : GOLD_COLOR);
    SetColor(ui.PanelAlp, sold_out ? SOLD_OUT_COLOR : PLAIN_COLOR);
    if (ui.PanelButton) ui.PanelButton->set_interactable(!sold_out);
    SetShown(ui.Panel, true);
}

// An item never stored reads as 0 and is on sale. A knife or rod is sold out from a stored 1, bait
// from PRM_MAX_FOOD; one unit below that it can still be bought.
bool MainShopWindow::Check_SoldOut(EN_ITEM kind, int32_t idx) const {
    const int32_t held = Common::Get_SlotInt(Common::GetItemNumKey(kind, idx), 0);
    return held >= (kind == EN_ITEM::FISHFOOD ? Common::PRM_MAX_FOOD : 1);
}

void MainShopWindow::PUB_SELLWindowOpen() {
    Open(m_SellWind);
}

void MainShopWindow::BTN_ShopSubOpen(int32_t id) {
    if (id < 0 || id >= MAX_ITEMPANEL || m_ST_SHOPSUB[static_cast<size_t>(id)].ItemKind == EN_ITEM::NONE) return;
    // Asked before any selection is stored, so a tap the lesson refuses leaves the earlier
    // selection and quantity as they were.
    if (m_FlagStoryAct && !StoryAct_BTN_ShopSubOpen(id)) return;
    m_IdxSelectPanel = id;
    const ST_SHOPSUB& item = m_ST_SHOPSUB[static_cast<size_t>(id)];
    SetSprite(m_SubImg, item.sprite);
    SetText(m_SubName, item.name);
    SetText(m_SubGold, PriceText(item.Gold));
    // The item's key is the stem of its texts: alone it gives the name, with KEY_EF the effect and
    // with KEY_MES the description.
    const std::string key = Common::GetItemNumKey(item.ItemKind, item.Itemidx);
    SetText(m_SubEffect, Localize::Get(key + std::string(Common::KEY_EF)));
    SetText(m_SubMes, Localize::Get(key + std::string(Common::KEY_MES)));
    // Bait may be bought up to the room left: 4 units short of PRM_MAX_FOOD gives a limit of 4. A
    // knife or rod is bought singly.
    m_BuyRimit = item.ItemKind == EN_ITEM::FISHFOOD ? Common::PRM_MAX_FOOD - FoodHeld(item.Itemidx) : 1;
    m_BuyNum = 0;
    SetText(m_SubNum, "0");
    SetColor(m_SubNum, PLAIN_COLOR);
    SetText(m_SubTotal, "0");
    m_SelectItemId = id;
    // Zero units cost nothing, so a flag left by the previous item must not stand.
    // Set_SubItemNumText works it out again at each change of quantity.
    m_BuyOverGold = false;
    Open(m_ShopSubWind);
}

// The quantity wraps around at both ends, between 0 and the limit.
void MainShopWindow::BTN_Plus() {
    // With no room left, m_SubNum shows the sold-out text, and going on would overwrite it with a
    // number.
    if (m_BuyRimit <= 0) return;
    // A limit of 3 steps through 0, 1, 2, 3, 0; a limit of 1 switches between 0 and 1.
    m_BuyNum = m_BuyNum + 1 > m_BuyRimit ? 0 : m_BuyNum + 1;
    Set_SubItemNumText();
}

void MainShopWindow::BTN_Minus() {
    if (m_BuyRimit <= 0) return;
    m_BuyNum = m_BuyNum - 1 < 0 ? m_BuyRimit : m_BuyNum - 1;
    Set_SubItemNumText();
}

// Having exactly the total is enough: 3 units at 120 need 360 gold, so 360 passes and 359 turns
// the number red. Without m_UiMng the purse is unknown and counts as too small.
void MainShopWindow::Set_SubItemNumText() {
    const int32_t total = Selected().Gold * m_BuyNum;
    m_BuyOverGold = !m_UiMng || m_UiMng->PUB_GetGold() < total;
    SetText(m_SubNum, std::to_string(m_BuyNum));
    SetColor(m_SubNum, m_BuyOverGold ? OVER_COLOR : PLAIN_COLOR);
    SetText(m_SubTotal, std::to_string(total));
}

// Gold is not compared again here; m_BuyOverGold from the last change of quantity decides. Code
// that sets m_BuyNum to a new amount must therefore call Set_SubItemNumText as well. A quantity of
// 0 is refused with a sound, too little gold with a message too.
void MainShopWindow::BTN_Buy() {
    if (m_BuyNum <= 0) {
        PlaySE(EN_SE::E14_GUI_WAITE);
        return;
    }
    if (m_BuyOverGold) {
        PlaySE(EN_SE::E14_GUI_WAITE);
        if (m_UiMng && m_UiMng->m_ShortMessage)
            m_UiMng->m_ShortMessage->call_method("PUB_ShowMessage", static_cast<int>(EN_STR_KEY_SH_MES::SH100_NOT_GOLD));
        return;
    }
    const ST_SHOPSUB& item = Selected();
    const int32_t cost = item.Gold * m_BuyNum;
    if (item.ItemKind == EN_ITEM::FISHFOOD) {
        BuyFood(item, cost);
        BuyEnd();
        return;
    }
    // The piece is paid for and handed over before the question opens, so declining to equip it
    // does not undo the purchase. BuyEnd runs from BTN_Epic.
    BuyEquipment(item, cost);
    Open(m_SetWind);
}

void MainShopWindow::BuyFood(const ST_SHOPSUB& item, int32_t cost) {
    // The default of -1 tells bait never stored from bait used up, which reads 0. Only the former
    // gets the notice, so this is read before PUB_FoodUpdate receives the new units.
    const bool never_held = Common::Get_SlotInt(Common::GetItemNumKey(item.ItemKind, item.Itemidx), -1) < 0;
    if (never_held && m_NewItem) m_NewItem->PUB_OpenItem(item.ItemKind, item.Itemidx);
    if (m_UiMng && m_UiMng->m_FoodList) m_UiMng->m_FoodList->PUB_FoodUpdate(item.Itemidx, m_BuyNum);
    // PUB_UPDGold takes a change, not a new balance, hence the minus sign.
    if (m_UiMng) m_UiMng->PUB_UPDGold(-cost);
}

// The notice needs no check for a first purchase, because an owned piece is sold out. Without
// m_UiMng nothing is paid and nothing is stored.
void MainShopWindow::BuyEquipment(const ST_SHOPSUB& item, int32_t cost) {
    if (m_NewItem) m_NewItem->PUB_OpenItem(item.ItemKind, item.Itemidx);
    if (!m_UiMng) return;
    m_UiMng->PUB_UPDGold(-cost);
    // The list of the matching kind takes the new piece. If that list is missing, or the kind is
    // another one, a 1 is stored directly, the value Check_SoldOut reads as owned.
    if (item.ItemKind == EN_ITEM::ROD && m_UiMng->m_LodList)
        m_UiMng->m_LodList->PUB_RodUpdate(item.Itemidx);
    else if (item.ItemKind == EN_ITEM::KNIFE && m_UiMng->m_NifeList)
        m_UiMng->m_NifeList->PUB_NifeUpdate(item.Itemidx);
    else
        Common::Set_SlotInt(Common::GetItemNumKey(item.ItemKind, item.Itemidx), 1);
}

// Both answers must come through here, since closing the question and finishing the purchase
// happen for yes and no alike.
void MainShopWindow::BTN_Epic(bool epic) {
    const ST_SHOPSUB& item = Selected();
    if (epic && m_UiMng) {
        if (item.ItemKind == EN_ITEM::ROD && m_UiMng->m_LodList) m_UiMng->m_LodList->BTN_EpiqNife(item.Itemidx);
        if (item.ItemKind == EN_ITEM::KNIFE && m_UiMng->m_NifeList)
            m_UiMng->m_NifeList->BTN_EpiqNife(item.Itemidx);
    }
    Close(m_SetWind);
    BuyEnd();
}

void MainShopWindow::BuyEnd() {
    if (m_FlagStoryAct) {
        StoryAct_BTN_Buy();
        return;
    }
    // Rebuilds the list first, so that the panel just bought from shows its new state behind the
    // detail.
    PUB_Open();
    const ST_SHOPSUB& item = Selected();
    // A knife or rod cannot be bought twice, so its detail has nothing more to offer.
    if (item.ItemKind != EN_ITEM::FISHFOOD) {
        Close(m_ShopSubWind);
        return;
    }
    ShowFoodLimit(item.Itemidx);
}

// Bait stays in the detail, with what may still be carried.
void MainShopWindow::ShowFoodLimit(int32_t idx) {
    // Counted anew from storage: with room for 9 and 4 just bought, the limit becomes 5. At 0 the
    // quantity buttons stop responding.
    m_BuyRimit = Common::PRM_MAX_FOOD - FoodHeld(idx);
    m_BuyNum = 0;
    SetText(m_SubTotal, "0");
    SetColor(m_SubNum, PLAIN_COLOR);
    SetText(m_SubNum, m_BuyRimit > 0 ? "0" : Localize::Get(EN_STR_KEY_UI::LBL_SHOP_SOLDOUT));
}

// Bait never stored reads -1 and is raised to 0; otherwise the room left would come out one unit
// too large.
int32_t MainShopWindow::FoodHeld(int32_t idx) const {
    return std::max(Common::Get_SlotInt(Common::GetItemNumKey(EN_ITEM::FISHFOOD, idx), -1), 0);
}

// The lesson accepts the first panel only. Any other tap closes the shop and reports
// STORY_WRONG_PANEL, but m_FlagStoryAct stays set, so the next opening is still guided.
bool MainShopWindow::StoryAct_BTN_ShopSubOpen(int32_t id) {
    if (id == 0) return true;
    Close(m_ThisWind);
    if (m_UiMng && m_UiMng->m_StoryManager)
        m_UiMng->m_StoryManager->call_method("PUB_StorySeq_SetCntSequence", STORY_WRONG_PANEL);
    return false;
}

// One purchase ends the guided mode. The list is not rebuilt here; the next PUB_Open does that.
void MainShopWindow::StoryAct_BTN_Buy() {
    m_FlagStoryAct = false;
    if (m_UiMng && m_UiMng->m_StoryManager)
        m_UiMng->m_StoryManager->call_method("PUB_StorySeq_SetCntSequence", STORY_BOUGHT);
    Close(m_ThisWind);
    Close(m_ShopSubWind);
}

// The clamp keeps the index inside the array whatever m_SelectItemId holds: -1 gives the first
// entry.
const MainShopWindow::ST_SHOPSUB& MainShopWindow::Selected() const {
    return m_ST_SHOPSUB[static_cast<size_t>(std::clamp(m_SelectItemId, 0, MAX_ITEMPANEL - 1))];
}

void MainShopWindow::PlaySE(EN_SE se) {
    if (m_UiMng) m_UiMng->PUB_PlaySE(se, 1.0f);
}

}  // namespace gb::game
