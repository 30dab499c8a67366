#pragma once
// One slot of material storage, shared by the bag, the item box, selling and crafting.
#include <cstdint>

namespace gb::game {

struct ST_MAT_INFO {
    bool set = false;  // the slot holds a material
    int32_t fish = 0;  // EN_KIND_FISH the material came from; only picks the fish picture
    int32_t type = 0;  // EN_MAT
    int32_t num = 0;   // 1 to PRM_MAX_MAT while set
};

}  // namespace gb::game
