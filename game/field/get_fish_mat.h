#pragma once
// What the equipped knife cuts from a landed fish: the knife's rank limit picks which of the
// fish's materials can be had, its count row how many, each drawn among those.
#include <array>
#include <cstdint>

#include "game/foundation/common.h"
#include "game/foundation/fish_kinds.h"
#include "game/foundation/materials.h"

namespace gb {
class Random;
}

namespace gb::game {

// Up to three materials; the first EN_MAT::NULL_ ends the list.
using FishMats = std::array<EN_MAT, Common::PRM_MAX_MAT_KIND>;

// The fewest and most materials of each knife's count row, both included.
struct MatCountRange {
    int32_t min;
    int32_t max;
};
inline constexpr std::array<MatCountRange, 5> MAT_COUNT_TABLE{{{1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}}};

// False (and mats all NULL_) when the knife cannot cut even the fish's first material, or
// the kind or the knife is unknown. The golden frog always gives itself alone.
bool GetFish_Mat(EN_KIND_FISH kind, EN_NIFE nife, gb::Random& random, FishMats& mats);

}  // namespace gb::game
