// Discarding from the bag: pick a slot, choose how many units, confirm.
#include "engine/ui/window_control.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/menus/item_pictures.h"
#include "game/menus/main_item_list_window.h"

namespace gb::game {
namespace {

void Open(gb::WindowControl* window) {
    if (window) window->open();
}

void Close(gb::WindowControl* window) {
    if (window) window->close();
}

}  // namespace

// Has to come before the quantity and confirm buttons, which all work on the slot remembered in
// m_TrashMatId. An empty slot only clicks.
void MainItemListWindow::BTN_MatSelect(int32_t id) {
    PlaySE(EN_SE::E01_CLICK);
    if (!ValidSlot(id) || !m_MatInfo[static_cast<std::size_t>(id)].set) return;
    const ST_MAT_INFO& info = m_MatInfo[static_cast<std::size_t>(id)];
    const auto mat = static_cast<EN_MAT>(info.type);
    SetText(m_TrashMatName, Localize::Get(NameOf(mat)));
    SetText(m_TrashHaveNumText, MatNumText(info.num));
    SetSprite(m_TrashMatImg, MatIconPicture(mat));
    SetColor(m_TrashMatImg, MatIconColor(mat));
    // Each selection starts from 0, so a quantity chosen for another slot cannot carry over.
    m_TrashMatNum = 0;
    ShowTrashNum();
    m_TrashMatId = id;
    Open(m_TrashWind);
}

// The quantity wraps around at both ends, between 0 and the units held.
void MainItemListWindow::BTN_TrashRight() {
    if (!ValidSlot(m_TrashMatId)) return;
    const int32_t held = m_MatInfo[static_cast<std::size_t>(m_TrashMatId)].num;
    // With 3 units held, repeated presses give 1, 2, 3 and then 0.
    m_TrashMatNum = m_TrashMatNum + 1 > held ? 0 : m_TrashMatNum + 1;
    ShowTrashNum();
}

void MainItemListWindow::BTN_TrashLeft() {
    if (!ValidSlot(m_TrashMatId)) return;
    const int32_t held = m_MatInfo[static_cast<std::size_t>(m_TrashMatId)].num;
    // From 0 the first press jumps to all units held, so a whole stack can be picked in one step.
    m_TrashMatNum = m_TrashMatNum - 1 < 0 ? held : m_TrashMatNum - 1;
    ShowTrashNum();
}

void MainItemListWindow::BTN_Trash() {
    // A quantity of 0 gets the refusal sound and never reaches the confirm window.
    if (m_TrashMatNum <= 0) {
        PlaySE(EN_SE::E09_FISHING_NG);
        return;
    }
    Open(m_TrashCheckWind);
}

void MainItemListWindow::BTN_TrashTrue() {
    // Only a chosen quantity of a filled slot is discarded.
    if (!ValidSlot(m_TrashMatId) || !m_MatInfo[static_cast<std::size_t>(m_TrashMatId)].set ||
        m_TrashMatNum <= 0)
        return;
    ST_MAT_INFO& info = m_MatInfo[static_cast<std::size_t>(m_TrashMatId)];
    const int32_t left = info.num - m_TrashMatNum;
    if (left < 1) {
        // The next material may move into this slot number, so the quantity window closes instead
        // of showing the old one.
        EmptySlotAndCloseGap(m_TrashMatId);
        Close(m_TrashWind);
    } else {
        // Discarding 2 of 5 leaves 3: the slot stays, the window remains open with the new count,
        // and the quantity returns to 0 so that another discard needs a fresh choice.
        info.num = left;
        SaveSlotNum(m_TrashMatId);
        ShowSlotNum(m_TrashMatId);
        SetText(m_TrashHaveNumText, MatNumText(left));
        SetColor(m_TrashHaveNumText, NUM_COLOR);
        m_TrashMatNum = 0;
        ShowTrashNum();
    }
    Close(m_TrashCheckWind);
    PlaySE(EN_SE::E19_TRUSH);
}

void MainItemListWindow::ShowTrashNum() {
    SetText(m_TrashNumText, std::to_string(m_TrashMatNum));
}

}  // namespace gb::game
