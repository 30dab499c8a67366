/*
 * Adds a "nothing equipped" entry to an equipment list, with its own texts, mark and button. The
 * button clears the selection through Select, where a negative m_SelectIdx means that nothing is
 * chosen.
 */
#include "game/menus/unequippable_list_window.h"

#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/foundation/text_keys.h"

namespace gb::game {

UnequippableListWindow::UnequippableListWindow(std::string type_name, const ST_LIST_KIND& kind)
    : EquipmentListWindow(std::move(type_name), kind) {
    bind_method("BTN_NotEpiq", [this] { BTN_NotEpiq(); });
}

void UnequippableListWindow::BTN_NotEpiq() {
    // With nothing chosen already there is no selection to clear.
    if (m_SelectIdx < 0) return;
    Select(-1);
}

// Named by "KeyItemNum" + kind, without an index: "No Knife".
void UnequippableListWindow::InitNoItemEntry() {
    const std::string key = std::string(Common::KEY_ITEMNUM) + std::string(NameOf(m_Kind.m_Kind));
    SetText(m_NotName, Localize::Get(key));
    SetText(m_NotMes, Localize::Get(key + std::string(Common::KEY_EF)));
    SetText(m_NotEpic, Localize::Get(EN_STR_KEY_UI::LBL_EPIC));
    // The mark starts hidden, until ShowNoItemMark is called with true.
    ShowNoItemMark(false);
}

void UnequippableListWindow::ShowNoItemMark(bool on) {
    ShowMarker(m_NotEpic, m_NotOutline, on);
}

}  // namespace gb::game
