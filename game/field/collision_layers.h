#pragma once
// The field's solid layers: the walking hero on land (3) and the waters each ship can sail
// (8, 20, 21). Each meets only itself, so the land's outline stops a ship but not the hero,
// and the hero walks over tiles only ships are kept out of.
#include <array>

namespace gb {
class PhysicsWorld;
}

namespace gb::game {

inline constexpr std::array<int, 4> FIELD_SOLID_LAYERS{3, 8, 20, 21};

void SeparateFieldSolidLayers(gb::PhysicsWorld& physics);

// Fishable water (4) meets only itself: the aiming marker on it then feels the water alone,
// not the land, the ships' waters or the sensors it passes over.
void KeepFishWaterApart(gb::PhysicsWorld& physics);

}  // namespace gb::game
