/*
 * Fills one notice window for different kinds of gain. Both public openers turn their arguments
 * into a picture and a name and hand them to Show, which draws, plays the sound and opens the
 * window. A key item is also passed to the bag. m_TutorialOpen carries a request from the opening
 * of a ship notice to PUB_Close, which acts on it.
 */
#include "game/menus/new_item_window.h"

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/foundation/text_keys.h"
#include "game/menus/item_pictures.h"
#include "game/menus/main_item_list_window.h"
#include "game/menus/window_lookup.h"

namespace gb::game {

NewItemWindow::NewItemWindow() : Component("NewItemWindow") {
    bind_method("PUB_Close", [this] { PUB_Close(); });
}

void NewItemWindow::Start() {
    SetText(m_Mes, Localize::Get(EN_STR_KEY_UI::LBL_CMN_GET_ITEM));
}

std::string ThousandsText(int32_t value) {
    // Widened before taking the absolute value, because -2147483648 has no positive counterpart in
    // 32 bits.
    const std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before a digit when the digits from there to the end are a multiple of
        // three: 1234567 gets them at i = 1 and i = 4. The test i > 0 keeps 150 from starting with
        // one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return value < 0 ? "-" + out : out;
}

void NewItemWindow::PUB_OpenItem(ItemPara::EN_ITEM kind, int32_t idx) {
    switch (kind) {
        case ItemPara::EN_ITEM::KNIFE:
        case ItemPara::EN_ITEM::ROD:
        case ItemPara::EN_ITEM::FISHFOOD:
        case ItemPara::EN_ITEM::DRESS:
            Show(ItemPicture(kind, idx), Localize::Get(Common::GetItemNumKey(kind, idx)));
            return;
        default:
            // Here idx is an amount, not an item number.
            Show(std::string(GOLD_PICTURE), ThousandsText(idx) + std::string(GOLD_SUFFIX));
            return;
    }
}

void NewItemWindow::PUB_Open_IMPORTANT_ITEM(Common::EN_IMPORTANT_ITEMKIND kind, int32_t shipIdx) {
    MainItemListWindow* bag = m_UiMng ? m_UiMng->m_ItemList : nullptr;
    switch (kind) {
        case Common::EN_IMPORTANT_ITEMKIND::GETSHIP:
            // Only ship 1 raises the flag, and other notices leave it as it is.
            if (shipIdx == 1) m_TutorialOpen = true;
            if (bag) bag->PUB_UpdateImpItemGUI(EN_IMP_ITEM::SHIP, shipIdx);
            Show(ShipPicture(shipIdx),
                 Localize::Get(std::string(Common::KEY_IMPORTANT_GETSHIP) + std::to_string(shipIdx)));
            return;
        case Common::EN_IMPORTANT_ITEMKIND::SUBMARINE_MEMO:
            if (bag) bag->PUB_UpdateImpItemGUI(EN_IMP_ITEM::SUBMARIN_MEMO, 0);
            Show(std::string(MEMO_PICTURE), Localize::Get(Common::KEY_IMPORTANT_SUBMARINEMEMO));
            return;
        // An unhandled kind is logged and opens nothing, so a new kind needs its own case here.
        default:
            gb::log::warning("NewItemWindow: no notice for key item " + std::string(NameOf(kind)));
            return;
    }
}

// There is one set of views and no queue: a second notice before the first is closed replaces its
// picture and name.
void NewItemWindow::Show(std::string picture, std::string name) {
    SetSprite(m_ItemImg, std::move(picture));
    SetText(m_Name_1, std::move(name));
    if (m_UiMng) m_UiMng->PUB_PlaySE(EN_SE::E17_NEW_GET, 1.0f);
    if (m_Window) m_Window->open();
}

void NewItemWindow::PUB_Close() {
    // Notices that did not ask for the tutorial end here. Clearing the flag below keeps later
    // closings from opening it again.
    if (!m_TutorialOpen) return;
    m_TutorialOpen = false;
    OpenWindow(engine(), SHIP_TUTORIAL);
}

}  // namespace gb::game
