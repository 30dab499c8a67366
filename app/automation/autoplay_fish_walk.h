#pragma once
// The angler's way to the water: the nearest spot on the ground map (autoplay_walk.h) inside
// a fishing area from which the area's water lies within casting reach.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::app {

struct WaterSpot {
    std::vector<Vec2> path;  // hero positions to walk through; the last one is the spot
    const Object* area = nullptr;
};

// Nothing when no fishing area can be reached on foot.
std::optional<WaterSpot> plan_walk_to_water(Engine& engine, const Object& hero);

}  // namespace gb::app
