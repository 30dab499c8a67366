/*
 * Works out where the float should land to draw a fish shadow without scaring it. cast_reach turns
 * the float's colliders and the line limit into distances, aim_point tries spots around one shadow
 * at those distances, and pick_shadow keeps the nearest shadow that has such a spot. Nothing is
 * stored between calls, so an answer holds just for the positions at that moment.
 */
#include "app/automation/autoplay_fish_aim.h"

#include <algorithm>
#include <cmath>

#include "app/automation/autoplay_fish_scene.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "game/field/aim_marker.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/fishing_world_builder.h"

namespace gb::app {
namespace {

constexpr float kLineSlack = 0.3f;  // kept short of the line's limit, where the marker is held back
constexpr int kTries = 12;          // directions tried around a shadow

// The world radius of the circle collider on `object` (0 without one).
float circle_radius(const Object& object) {
    const auto* circle = object.get_component<CircleCollider2D>();
    if (!circle) return 0.0f;
    const Vec3 s = object.lossy_scale();
    return circle->radius() * std::max(std::abs(s.x), std::abs(s.y));
}

float zone_radius(const Object& uki, const char* zone) {
    const Object* found = uki.find(zone);
    return found ? circle_radius(*found) : 0.0f;
}

bool on_fishable_water(Engine& engine, Vec2 point) {
    for (const Collider2D* collider : engine.physics().overlap_point(point, 1u << game::FISH_WATER_LAYER)) {
        if (collider->tag() == game::FishMakerController::FISH_AREA_TAG) return true;
    }
    return false;
}

Vec2 unit(Vec2 v) {
    const float length = v.length();
    // With the hero right on top of the fish there is no direction to normalize; the x axis stands
    // in, and nothing is divided by zero.
    return length > 1e-4f ? v * (1.0f / length) : Vec2{1.0f, 0.0f};
}

Vec2 rotated(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

CastReach cast_reach(const Object& uki, float line_limit) {
    return {line_limit - kLineSlack, zone_radius(uki, "UkiEscape"), zone_radius(uki, "UkiHitMove")};
}

std::optional<Vec2> aim_point(Engine& engine, const game::FishShadowController& shadow, Vec2 hero,
                              const CastReach& reach) {
    const Vec2 fish = shadow.object().position().xy();
    // Puts the shadow's rim halfway between the two zone radii: a shadow of 0.2 with escape 0.5
    // and approach 1.5 gives 0.2 + 1.0 = 1.2 from its centre.
    const float away = circle_radius(shadow.object()) + (reach.escape + reach.approach) * 0.5f;
    // From the fish towards the hero first, then turning further round both ways.
    const Vec2 towards_hero = unit(hero - fish);
    for (int i = 0; i < kTries; ++i) {
        // Steps of 30 degrees on alternating sides: i = 0 gives 0, 1 gives +30, 2 gives -30, up to
        // +180 at i = 11, so the tries go once round the circle without a repeat.
        const float turn =
            static_cast<float>((i + 1) / 2) * (i % 2 ? 1.0f : -1.0f) * 3.14159265f / (kTries / 2);
        const Vec2 point = fish + rotated(towards_hero, turn) * away;
        if ((point - hero).length() <= reach.line && on_fishable_water(engine, point)) return point;
    }
    return std::nullopt;
}

const game::FishShadowController* pick_shadow(Engine& engine,
                                              const std::vector<const game::FishShadowController*>& visible,
                                              Vec2 hero, const CastReach& reach) {
    const game::FishShadowController* nearest = nullptr;
    float nearest_distance = 0.0f;
    for (const game::FishShadowController* shadow : visible) {
        if (!aim_point(engine, *shadow, hero, reach)) continue;
        const float distance = (shadow->object().position().xy() - hero).length();
        if (!nearest || distance < nearest_distance) {
            nearest = shadow;
            nearest_distance = distance;
        }
    }
    return nearest;
}

}  // namespace gb::app
