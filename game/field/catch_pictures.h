#pragma once
// The pictures of a catch, by the game's enumerations: each fish kind's sheet holds its
// picture "swim_0" and its animation "swim"; material icons follow the icon index.
#include <memory>
#include <string>

#include "game/foundation/fish_kinds.h"
#include "game/foundation/materials.h"

namespace gb {
struct AnimatorController;
}

namespace gb::game {

// "fish/n006_sibireculage/swim_0"; empty for a value that names no kind.
std::string FishImage(EN_KIND_FISH kind);
// An animator controller with the one looping state "Swim"; null for a value that names no kind.
std::shared_ptr<const gb::AnimatorController> FishAnimation(EN_KIND_FISH kind);
// "items/materials/n04_maticon_shell"; empty for a value that names no material.
std::string MaterialIcon(EN_MAT mat);

}  // namespace gb::game
