#pragma once
// The list of rods; rod 0 is owned from a new game and one rod is always equipped.
#include <cstdint>
#include <vector>

#include "game/menus/equipment_list_window.h"

namespace gb::game {

class MainLodListWindow : public EquipmentListWindow {
public:
    MainLodListWindow();

    // Item `id` is owned from now on.
    void PUB_RodUpdate(int32_t id) { Own(id); }

    // 1 for each item owned, else 0.
    std::vector<int32_t>& m_RodNums = m_Held;
};

}  // namespace gb::game
