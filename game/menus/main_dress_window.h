#pragma once
// The list of dresses the hero can wear.
#include <cstdint>
#include <vector>

#include "game/menus/unequippable_list_window.h"

namespace gb::game {

class MainDressWindow : public UnequippableListWindow {
public:
    MainDressWindow();

    // Item `id` is owned from now on.
    void PUB_DressUpdate(int32_t id) { Own(id); }

    // 1 for each item owned, else 0.
    std::vector<int32_t>& m_DressNums = m_Held;
};

}  // namespace gb::game
