#pragma once
// The sprite names of the pictures the menus show for materials, fish, equipment and ships. A value
// that names nothing gives an empty name, which draws no picture.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "game/foundation/fish_kinds.h"
#include "game/foundation/item_para.h"
#include "game/foundation/materials.h"

namespace gb::game {

// The icon of the material's kind; its tint comes from MatIconColor.
std::string MatIconPicture(EN_MAT mat);
// The tint of the fish the material belongs to; white for a value that is no material.
gb::Color MatIconColor(EN_MAT mat);
// The still picture of a fish kind.
const std::string& FishPicture(EN_KIND_FISH kind);
// Piece `id` of an equipment kind (KNIFE, ROD, FISHFOOD, DRESS); bait -1 is the bare hook.
std::string ItemPicture(ItemPara::EN_ITEM kind, int32_t id);
// Ship `ship` (1 to 5) of the ships built one after the other.
std::string ShipPicture(int32_t ship);

}  // namespace gb::game
