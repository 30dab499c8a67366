/*
 * Keeps the held values and the equipped choice of one kind of item in step with the save, the
 * entry views and the field controller. PUB_Init loads the records and the choice, PUB_Open shows
 * the panels, and taps arrive at BTN_EpiqNife, which passes valid ones to Select. Store and Select
 * update memory and save together, so the two agree after each change.
 */
#include "game/menus/equipment_list_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/foundation/text_keys.h"
#include "game/ui_anim/multi_outline.h"

namespace gb::game {
namespace {}  // namespace

// Only a reference to `kind` is kept, so it must outlive the window.
EquipmentListWindow::EquipmentListWindow(std::string type_name, const ST_LIST_KIND& kind)
    : Component(std::move(type_name)),
      m_SelectIdx(kind.m_EpicDefault),
      m_Kind(kind),
      m_Held(static_cast<size_t>(kind.m_Count), kind.m_HeldDefault) {
    for (int32_t id = 0; id < kind.m_Count; ++id)
        m_key.push_back(Common::GetItemNumKey(kind.m_Kind, id));
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method_int("BTN_EpiqNife", [this](int id) { BTN_EpiqNife(id); });
}

// The entries come first: they fill m_Held, which the choice's CanEquip may consult, and clear the
// markers before the chosen one is lit.
void EquipmentListWindow::PUB_Init() {
    for (int32_t id = 0; id < m_Kind.m_Count; ++id)
        InitEntry(id);
    InitNoItemEntry();
    m_SelectIdx = LoadChoice();
    ShowMark(m_SelectIdx, true);
    HandToController();
}

void EquipmentListWindow::InitEntry(int32_t id) {
    const std::string& key = m_key[static_cast<size_t>(id)];
    SetText(ViewAt(m_Names, id), Localize::Get(key));
    SetText(ViewAt(m_Mess, id), Localize::Get(key + std::string(Common::KEY_EF)));
    SetText(ViewAt(m_Epics, id), Localize::Get(EN_STR_KEY_UI::LBL_EPIC));
    m_Held[static_cast<size_t>(id)] = Common::Get_SlotInt(key, m_Kind.m_HeldDefault);
    ShowMark(id, false);
}

// The saved choice, range-checked; a bait saved as chosen with no units left is no choice.
int32_t EquipmentListWindow::LoadChoice() const {
    const bool none_allowed = m_Kind.m_EpicDefault < 0;
    const int32_t choice =
        none_allowed ? Common::Get_SlotIndex(m_Kind.m_EpicKey, -1, m_Kind.m_Count, -1)
                     : Common::Get_SlotIndex(m_Kind.m_EpicKey, m_Kind.m_EpicDefault, m_Kind.m_Count);
    // No choice (-1) must return before CanEquip and the m_key look-up, which take an item index.
    // The fallback below leaves the saved choice unchanged.
    if (choice < 0 || CanEquip(choice)) return choice;
    gb::log::warning(std::string(m_Kind.m_EpicKey) + " names " + m_key[static_cast<size_t>(choice)] +
                     ", of which none is held; nothing is equipped");
    return -1;
}

void EquipmentListWindow::PUB_Open() {
    for (int32_t id = 0; id < m_Kind.m_Count; ++id)
        ShowEntry(id);
}

void EquipmentListWindow::ShowEntry(int32_t id) {
    SetShown(ViewAt(m_Panels, id), m_Held[static_cast<size_t>(id)] >= m_Kind.m_ShownFrom);
}

int32_t EquipmentListWindow::PUB_GetHeld(int32_t id) const {
    if (id < 0 || id >= m_Kind.m_Count) return 0;
    // A record may start below zero through m_HeldDefault; -1 counts as 0 held.
    return std::max(m_Held[static_cast<size_t>(id)], 0);
}

void EquipmentListWindow::BTN_EpiqNife(int32_t id) {
    // The range test stands first so that CanEquip only sees real indices. Tapping the equipped
    // entry again saves nothing.
    if (!InRange(id, "equip") || id == m_SelectIdx || !CanEquip(id)) return;
    Select(id);
}

void EquipmentListWindow::Select(int32_t id) {
    // The old marker goes off while m_SelectIdx still names it.
    ShowMark(m_SelectIdx, false);
    ShowMark(id, true);
    m_SelectIdx = id;
    Common::Set_SlotInt(m_Kind.m_EpicKey, id);
    HandToController();
}

void EquipmentListWindow::HandToController() const {
    if (m_UiMng) (m_UiMng->*m_Kind.m_Equip)(m_SelectIdx);
}

void EquipmentListWindow::ShowMark(int32_t id, bool on) {
    // A negative id is the no-item entry, which has no place in the indexed views.
    if (id < 0) return ShowNoItemMark(on);
    ShowMarker(ViewAt(m_Epics, id), ViewAt(m_Outlines, id), on);
}

bool EquipmentListWindow::InRange(int32_t id, std::string_view what) const {
    if (id >= 0 && id < m_Kind.m_Count) return true;
    gb::log::warning(type_name() + ": no item " + std::to_string(id) + " to " + std::string(what));
    return false;
}

void EquipmentListWindow::Own(int32_t id) {
    if (InRange(id, "own")) Store(id, 1);
}

void EquipmentListWindow::Store(int32_t id, int32_t value) {
    m_Held[static_cast<size_t>(id)] = value;
    Common::Set_SlotInt(m_key[static_cast<size_t>(id)], value);
    ShowEntry(id);
}

void EquipmentListWindow::ShowMarker(gb::Text* marker, MultiOutline* outline, bool on) {
    SetShown(marker, on);
    if (outline) outline->set_enabled(on);
}

}  // namespace gb::game
