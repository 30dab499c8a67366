#pragma once
// The swimming animation of a fish kind, for the catch's animated pictures: its sheet's frames
// "swim_0" (the still picture) and "swim_1".
#include <memory>

#include "game/foundation/fish_kinds.h"

namespace gb {
struct AnimatorController;
}

namespace gb::game {

// An animator controller with the one looping state "Swim"; null for a value that names no kind.
std::shared_ptr<const gb::AnimatorController> FishAnimation(EN_KIND_FISH kind);

}  // namespace gb::game
