// The important items of the bag: the submarine memo, the ship, the golden frogs and the
// panels only a stored flag shows.
#include <algorithm>

#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/item_pictures.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {
namespace {

constexpr auto IMP_ITEM_NUM = static_cast<int32_t>(EN_IMP_ITEM::NUM);

}  // namespace

// Fills the important-item fields and panels from the save slot; nothing is written back.
void MainItemListWindow::LoadImportantItems() {
    ShowImpPanel(EN_IMP_ITEM::SUBMARIN_MEMO,
                 Common::Get_SlotInt(Common::KEY_IMPORTANT_SUBMARINEMEMO, 0) == 1);
    // 0 stands for no ship, which hides the panel below.
    m_ShipIdx = Common::Get_SlotIndex(Common::KEY_IMPORTANT_GETSHIP, 0, GameUiController::SHIP_NUM);
    ShowImpPanel(EN_IMP_ITEM::SHIP, m_ShipIdx >= 1);
    ShowShipPicture(m_ShipIdx);
    // The default of -1 marks frogs never held and hides the panel; a stored 0 means all were used
    // and keeps it visible.
    m_GoldenFlogNum = Common::Get_SlotInt(Common::KEY_IMPORTANT_GOLDFLOG_HAVE, -1);
    ShowGoldenFlogNum();
    ShowImpPanel(EN_IMP_ITEM::GOLDEN_FLOG, m_GoldenFlogNum >= 0);
    // From GROUND_GEM to the end of the enum, an item's own value is the index of its stored flag.
    // Reordering these items would make saved flags show other panels.
    for (int32_t item = static_cast<int32_t>(EN_IMP_ITEM::GROUND_GEM); item < IMP_ITEM_NUM; ++item)
        ShowImpPanel(static_cast<EN_IMP_ITEM>(item),
                     Common::Get_SlotInt(Common::GetIndexKey(Common::KEY_BUGITEM, item), 0) > 0);
}

void MainItemListWindow::AddGoldenFlog() {
    // A first frog must turn -1 into 1, where plain adding would give 0. Later ones count
    // normally, so 0 becomes 1 and 3 becomes 4.
    m_GoldenFlogNum = m_GoldenFlogNum < 0 ? 1 : m_GoldenFlogNum + 1;
    ShowGoldenFlogNum();
    Common::Set_SlotInt(Common::KEY_IMPORTANT_GOLDFLOG_HAVE, m_GoldenFlogNum);
    ShowImpPanel(EN_IMP_ITEM::GOLDEN_FLOG, true);
}

void MainItemListWindow::PUB_GoldenFlogUse(int32_t use_num) {
    // The floor keeps the count from reaching -1, which would read as never held on the next load:
    // 2 held minus 5 used gives 0.
    m_GoldenFlogNum = std::max(m_GoldenFlogNum - use_num, 0);
    ShowGoldenFlogNum();
    Common::Set_SlotInt(Common::KEY_IMPORTANT_GOLDFLOG_HAVE, m_GoldenFlogNum);
}

void MainItemListWindow::ShowGoldenFlogNum() {
    SetText(m_GoldeFlogNumText, MatNumText(m_GoldenFlogNum));
}

// Updates memory and views without saving. m_ShipIdx has to follow the picture because
// BTN_ImpItemSelect builds the ship's text key from it.
void MainItemListWindow::PUB_SetShipKey(int32_t key) {
    m_ShipIdx = key;
    ShowShipPicture(key);
    ShowImpPanel(EN_IMP_ITEM::SHIP, true);
}

// Refreshes views only; m_ShipIdx and the stored values are left as they are.
void MainItemListWindow::PUB_UpdateImpItemGUI(EN_IMP_ITEM type, int32_t idx) {
    ShowImpPanel(type, true);
    if (type == EN_IMP_ITEM::SHIP) ShowShipPicture(idx);
}

void MainItemListWindow::ShowImpPanel(EN_IMP_ITEM item, bool shown) {
    SetShown(ViewAt(m_ItmPanels, static_cast<int32_t>(item)), shown);
}

// Without a ship the panel is hidden and its picture stays as the scene drew it.
void MainItemListWindow::ShowShipPicture(int32_t ship) {
    if (ship < 1) return;
    SetSprite(ViewAt(m_ImpItmImgs, static_cast<int32_t>(EN_IMP_ITEM::SHIP)), ShipPicture(ship));
}

void MainItemListWindow::BTN_ImpItemSelect(int32_t id) {
    PlaySE(EN_SE::E01_CLICK);
    std::string name_key;
    std::string mes;
    switch (static_cast<EN_IMP_ITEM>(id)) {
        case EN_IMP_ITEM::GOLDEN_FLOG:
            // The key that stores the item also names its text, and adding KEY_MES gives the key
            // of the description.
            name_key = Common::KEY_IMPORTANT_GOLDFLOG_HAVE;
            mes = Localize::Get(name_key + std::string(Common::KEY_MES));
            break;
        case EN_IMP_ITEM::SHIP:
            // The ship number is part of the key, so each ship has its own name and description.
            name_key = Common::GetIndexKey(Common::KEY_IMPORTANT_GETSHIP, m_ShipIdx);
            // The ship's text starts on the second line.
            mes = Localize::Get(name_key + std::string(Common::KEY_MES));
            mes.insert(mes.begin(), '\n');
            break;
        case EN_IMP_ITEM::SUBMARIN_MEMO:
            name_key = Common::KEY_IMPORTANT_SUBMARINEMEMO;
            mes = Localize::Get(name_key + std::string(Common::KEY_MES));
            break;
        default:
            break;
    }
    if (!name_key.empty()) {
        SetText(m_ImpItemName, Localize::Get(name_key));
        SetText(m_ImpItemMes, mes);
        // Copies the sprite from the tapped panel, so the ship appears with the picture
        // ShowShipPicture last gave it.
        if (const gb::Image* tapped = ViewAt(m_ImpItmImgs, id)) SetSprite(m_ImpItemImg, tapped->sprite());
    }
    if (m_ImpItemWind) m_ImpItemWind->open();
}

}  // namespace gb::game
