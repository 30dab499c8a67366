#pragma once
// The splash where the float hits the water: plays once and removes itself.
#include "engine/core/math.h"

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

gb::Object& MakeWaterSplash(gb::Engine& engine, gb::Vec3 at);

}  // namespace gb::game
