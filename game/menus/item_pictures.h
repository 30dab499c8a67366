#pragma once
// The sprite names of the pictures the menus show for materials, fish and ships. A value
// that names nothing gives an empty name, which draws no picture.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "game/foundation/fish_kinds.h"
#include "game/foundation/materials.h"

namespace gb::game {

// The icon of the material's kind; its tint comes from MatIconColor.
std::string MatIconPicture(EN_MAT mat);
// The tint of the fish the material belongs to; white for a value that is no material.
gb::Color MatIconColor(EN_MAT mat);
// The still picture of a fish kind.
std::string FishPicture(EN_KIND_FISH kind);
// Ship `ship` (1 to 5) of the ships built one after the other.
std::string ShipPicture(int32_t ship);

}  // namespace gb::game
