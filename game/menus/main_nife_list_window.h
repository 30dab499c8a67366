#pragma once
// The list of knives; the knife equipped decides what a catch is cut into.
#include <cstdint>
#include <vector>

#include "game/menus/unequippable_list_window.h"

namespace gb::game {

class MainNifeListWindow : public UnequippableListWindow {
public:
    MainNifeListWindow();

    // Item `id` is owned from now on.
    void PUB_NifeUpdate(int32_t id) { Own(id); }

    // 1 for each item owned, else 0.
    std::vector<int32_t>& m_NifeNums = m_Held;
};

}  // namespace gb::game
