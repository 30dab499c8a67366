#include "app/automation/autoplay_fish_walk.h"

#include <algorithm>

#include "app/automation/autoplay_walk.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "game/field/fish_area_senser.h"

namespace gb::app {
namespace {

constexpr float kEasyReach = 3.5f;    // spawn points this close need no more walking
constexpr float kReachWeight = 4.0f;  // walking a unit is worth this much less reach

struct Area {
    WorldShape shape;
    // Its bounds, widened by more than the distance at which a point still counts as inside.
    b2AABB near;
    const Object* object;
};

// The fishing areas' triggers, as placed now.
std::vector<Area> fishing_areas(Engine& engine) {
    std::vector<Area> areas;
    for (const Collider2D* c : placed_colliders(engine)) {
        if (!c->is_trigger() || !c->object().get_component<game::FishShadowAreaSenser>()) continue;
        b2AABB near = shape_bounds(c->world_shape());
        const b2Vec2 margin(kContactSkin, kContactSkin);
        near.lowerBound -= margin;
        near.upperBound += margin;
        areas.push_back({c->world_shape(), near, &c->object()});
    }
    return areas;
}

// The fishing area whose trigger the feet would stand in.
const Object* area_at(const std::vector<Area>& areas, Vec2 point) {
    const b2Vec2 p(point.x, point.y);
    for (const Area& area : areas) {
        if (b2TestOverlap(area.near, b2AABB{p, p}) && shape_contains(area.shape, p)) return area.object;
    }
    return nullptr;
}

// How far the hero would have to cast to the area's farthest spawn point.
float reach(const Object& area, Vec2 hero) {
    float farthest = 0.0f;
    for (const auto& spawn : area.children())
        farthest = std::max(farthest, (spawn->position().xy() - hero).length());
    return farthest;
}

}  // namespace

std::optional<WaterSpot> plan_walk_to_water(Engine& engine, const Object& hero) {
    const std::vector<Area> areas = fishing_areas(engine);
    const GroundMap ground(engine, hero);
    std::optional<GroundSpot> spot =
        ground.cheapest([&](Vec2 feet, Vec2 at, float walked) -> std::optional<float> {
            const Object* area = area_at(areas, feet);
            if (!area) return std::nullopt;
            return walked + kReachWeight * std::max(0.0f, reach(*area, at) - kEasyReach);
        });
    if (!spot) return std::nullopt;
    return WaterSpot{std::move(spot->path), area_at(areas, spot->feet)};
}

}  // namespace gb::app
