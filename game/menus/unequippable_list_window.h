#pragma once
// An equipment list whose choice may be nothing (knives, bait food, dresses): it has a
// no-item entry, marked while nothing is equipped, and tapping it unequips.
#include <string>

#include "game/menus/equipment_list_window.h"

namespace gb::game {

class UnequippableListWindow : public EquipmentListWindow {
public:
    // The player taps the no-item entry.
    void BTN_NotEpiq();

    // The no-item entry's views; each may be missing.
    gb::Text* m_NotName = nullptr;
    gb::Text* m_NotMes = nullptr;
    gb::Text* m_NotEpic = nullptr;
    MultiOutline* m_NotOutline = nullptr;

protected:
    UnequippableListWindow(std::string type_name, const ST_LIST_KIND& kind);

    void InitNoItemEntry() override;
    void ShowNoItemMark(bool on) override;
};

}  // namespace gb::game
