#pragma once
// Where the angler drops the float. A shadow swims over to a float that lands within reach
// of the float's approach zone, and flees from one that lands within its escape zone; so the
// float goes between the two, on fishable water, within the line's reach of the hero.
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {
class FishShadowController;
}

namespace gb::app {

struct CastReach {
    float line = 0.0f;      // farthest the marker goes from the hero
    float escape = 0.0f;    // radius of the float's escape zone
    float approach = 0.0f;  // radius of the float's approach zone
};

// The reach of the hero's float (its object "Uki"), the line's limit given.
CastReach cast_reach(const Object& uki, float line_limit);

// The point to aim at for `shadow`, nothing when no such point lies on fishable water.
std::optional<Vec2> aim_point(Engine& engine, const game::FishShadowController& shadow, Vec2 hero,
                              const CastReach& reach);

// The nearest of the visible shadows that can be aimed at; null when there is none.
const game::FishShadowController* pick_shadow(Engine& engine,
                                              const std::vector<const game::FishShadowController*>& visible,
                                              Vec2 hero, const CastReach& reach);

}  // namespace gb::app
