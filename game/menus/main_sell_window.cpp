/*
 * Sells materials out of the bag. The bag's m_MatInfo stays the source of every count: the slot
 * views here are copies, and Held() reads the chosen slot afresh. A tap on a slot stores its index
 * and unit price and opens the selector, the arrows change m_SellNum, and BTN_Sell writes the
 * smaller count back to the bag and pays the gold through m_UiMng. m_Sellx2 changes the unit price
 * only at the moment a slot is tapped.
 */
#include "game/menus/main_sell_window.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/enum_names.h"
#include "game/foundation/fish_mat_para.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/bag_slot_views.h"
#include "game/menus/item_pictures.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {
namespace {

void Close(gb::WindowControl* window) {
    if (window) window->close();
}

}  // namespace

// Callers by name depend on these strings, so a renamed method must keep its string or have its
// callers changed too.
MainSellWindow::MainSellWindow() : Component("MainSellWindow") {
    bind_method("PUB_Init", [this] { PUB_Init(); });
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method_int("BTN_SelectMat", [this](int id) { BTN_SelectMat(id); });
    bind_method("BTN_SubRight", [this] { BTN_SubRight(); });
    bind_method("BTN_SubLeft", [this] { BTN_SubLeft(); });
    bind_method("BTN_Sell", [this] { BTN_Sell(); });
    bind_method("BTN_SellGoldx2", [this] { BTN_SellGoldx2(); });
    bind_method("PUB_AdsSellOk", [this] { PUB_AdsSellOk(); });
}

void MainSellWindow::PUB_Init() {
    CopySlots(0);
    SetFixedLabels(m_Labels);
}

void MainSellWindow::PUB_Open() {
    // m_Init guards only the selector's labels. Everything below it runs at each opening, which
    // brings the offer button back and ends the doubled price.
    if (!m_Init) {
        SetFixedLabels(m_SubLabels);
        m_Init = true;
    }
    SetShown(m_GoldBtn, true);
    m_Sellx2 = false;
    ShowMessages(EN_STR_KEY_UI::LBL_SELL_MES);
    CopySlots(0);
}

// Callers pass 0 to refresh the whole view, or the index of an emptied slot to refresh from there
// on.
void MainSellWindow::CopySlots(int32_t from) {
    if (m_ItemList) CopyBagSlotViews(*m_ItemList, {m_MatIcons, m_FishIcons, m_MatNumTexts}, from);
}

void MainSellWindow::ShowMessages(EN_STR_KEY_UI mes) {
    SetText(m_MainMes, Localize::Get(mes));
    SetText(m_SubMes, Localize::Get(mes));
}

// Gives 0 without a bag, for an index outside it and for an unset slot. BTN_Sell relies on this: a
// quantity from 1 to Held() proves that m_ItemList exists and m_SelectId is in range.
int32_t MainSellWindow::Held() const {
    if (!m_ItemList || m_SelectId < 0 || m_SelectId >= static_cast<int32_t>(m_ItemList->m_MatInfo.size())) return 0;
    const ST_MAT_INFO& info = m_ItemList->m_MatInfo[static_cast<size_t>(m_SelectId)];
    return info.set ? info.num : 0;
}

void MainSellWindow::BTN_SelectMat(int32_t id) {
    if (!m_ItemList || id < 0 || id >= static_cast<int32_t>(m_ItemList->m_MatInfo.size())) return;
    const ST_MAT_INFO& info = m_ItemList->m_MatInfo[static_cast<size_t>(id)];
    if (!info.set || info.num <= 0) return;
    m_SelectId = id;
    const auto mat = static_cast<EN_MAT>(info.type);
    const int32_t price = FishMatPara::FishParaList[static_cast<size_t>(info.type)].Sell;
    m_SellGold = price;
    m_SellNum = 0;
    SetSprite(m_SubMatImg, MatIconPicture(mat));
    SetColor(m_SubMatImg, MatIconColor(mat));
    SetText(m_SubName, Localize::Get(NameOf(mat)));
    SetText(m_SubGold, std::to_string(price));
    SetText(m_SubHave, std::to_string(info.num));
    ShowSubNum();
    // The doubled price goes into m_SellGold itself, so the total and the payout follow it. A
    // price of 50 shows 50 → 100, and three units then pay 300.
    if (m_Sellx2) {
        m_SellGold = price * 2;
        SetText(m_SubGold, "<color=white>" + std::to_string(price) + " →</color> " + std::to_string(m_SellGold));
    }
    if (m_SubSellWind) m_SubSellWind->open();
}

// The quantity wraps around at both ends, between 0 and the units held.
void MainSellWindow::BTN_SubRight() {
    // With 3 held the steps run 0, 1, 2, 3, 0. With nothing held the quantity stays at 0.
    m_SellNum = m_SellNum + 1 > Held() ? 0 : m_SellNum + 1;
    ShowSubNum();
}

void MainSellWindow::BTN_SubLeft() {
    // One step left from 0 selects everything held, a short way to sell the whole slot.
    m_SellNum = m_SellNum - 1 < 0 ? Held() : m_SellNum - 1;
    ShowSubNum();
}

void MainSellWindow::ShowSubNum() {
    SetText(m_SubNum, std::to_string(m_SellNum));
    SetText(m_SubTotal, std::to_string(m_SellGold * m_SellNum));
}

void MainSellWindow::BTN_Sell() {
    const int32_t held = Held();
    // A quantity left from a slot that has since changed is not sold.
    if (m_SellNum <= 0 || m_SellNum > held) {
        PlaySE(EN_SE::E14_GUI_WAITE);
        return;
    }
    const int32_t left = held - m_SellNum;
    // The new count must be stored before PUB_UpdateBag is told about the slot.
    m_ItemList->m_MatInfo[static_cast<size_t>(m_SelectId)].num = left;
    m_ItemList->PUB_UpdateBag(m_SelectId);
    // Paid before m_SellNum is cleared below, or the product would be 0.
    if (m_UiMng) m_UiMng->PUB_UPDGold(m_SellGold * m_SellNum);
    m_SellNum = 0;
    ShowSubNum();
    // While units are left the slot keeps its place, so two texts are enough to refresh and the
    // selector stays open for another sale.
    if (left > 0) {
        SetText(ViewAt(m_MatNumTexts, m_SelectId), MatNumText(left));
        SetText(m_SubHave, std::to_string(left));
        return;
    }
    // The bag has moved its later slots up one place.
    CopySlots(m_SelectId);
    // After the move m_SelectId may stand for a different material, so the selector must not stay
    // open on it.
    Close(m_SubSellWind);
}

void MainSellWindow::BTN_SellGoldx2() {
    if (m_AdsManager) m_AdsManager->call_method("PUB_AdsVideo", ADS_SELL_GOLD);
}

// m_SellGold is left alone here. The doubling reaches a price when BTN_SelectMat next runs.
void MainSellWindow::PUB_AdsSellOk() {
    PlaySE(EN_SE::E05_KAKIN_TRY);
    Close(m_GoldSellWind);
    SetShown(m_GoldBtn, false);
    m_Sellx2 = true;
    ShowMessages(EN_STR_KEY_UI::LBL_SELL_MES_ADS);
}

void MainSellWindow::PlaySE(EN_SE se) {
    if (m_UiMng) m_UiMng->PUB_PlaySE(se, 1.0f);
}

}  // namespace gb::game
