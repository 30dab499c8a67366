/*
 * Finds ways over the ground and walks them with the on-screen stick. Building a GroundMap gathers
 * the solids that would block the hero and at once floods a grid outward from the feet, so its
 * queries work on a snapshot of that moment. A caller's cost function then picks a reached cell,
 * and the links left by the flood give the way to it. That way is a list of hero positions, which
 * walk_path follows frame by frame through the thumb.
 */
#include "app/automation/autoplay_walk.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "app/automation/input_actions.h"
#include "app/game_session.h"
#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/world/map_object_properties.h"
#include "engine/world/tile_layer.h"

namespace gb::app {
namespace {

constexpr float kCell = 0.5f;           // grid step, world units
constexpr int kReachCells = 200;        // how far the search goes from the hero, in cells
constexpr float kFeetMargin = 0.05f;    // room kept between the feet and a solid
constexpr double kStuckTime = 3.0;      // walking without getting closer
constexpr float kWaypointReach = 0.2f;  // a waypoint counts as reached this close
constexpr float kSpotReach = 0.1f;      // the last one this close

}  // namespace

// The first root whose Ground tiles cover the point wins; null when none does. Tiles are looked up
// relative to the Ground object, hence the subtraction.
const Object* stage_under(const Engine& engine, Vec2 at) {
    for (const auto& root : engine.roots()) {
        if (!root->get_component<MapObjectProperties>()) continue;
        const Object* ground = root->child("Ground");
        const auto* tiles = ground ? ground->get_component<TileLayer>() : nullptr;
        if (tiles && tiles->cell_at(at - ground->position().xy())) return root.get();
    }
    return nullptr;
}

// Caps the length at 1 and keeps the direction: {3, 4} becomes {0.6, 0.8}, while {0.3, 0.4} and
// zero pass unchanged.
Vec2 clipped(Vec2 v) {
    const float length = v.length();
    return length > 1.0f ? v * (1.0f / length) : v;
}

std::vector<const Collider2D*> placed_colliders(Engine& engine) {
    engine.physics().overlap_point({0.0f, 0.0f});  // places every collider where its object is
    return all_active<Collider2D>(engine);
}

GroundMap::GroundMap(Engine& engine, const Object& hero, Vec2 shift) {
    const int layer = hero.layer();
    if (const auto* circle = hero.get_component<CircleCollider2D>()) {
        const Vec3 scale = hero.lossy_scale();
        feet_offset_ = {circle->offset().x * std::abs(scale.x), circle->offset().y * std::abs(scale.y)};
        feet_radius_ = circle->radius() * std::max(std::abs(scale.x), std::abs(scale.y));
    }
    origin_ = hero.position().xy() + feet_offset_ + shift;
    for (const Collider2D* c : placed_colliders(engine)) {
        // Triggers and layers the hero passes through do not block, and the hero's own collider
        // would block every cell near the start.
        if (c->is_trigger() || &c->object() == &hero ||
            !engine.physics().layers_collide(layer, c->object().layer()))
            continue;
        solids_.push_back({c->world_shape(), shape_bounds(c->world_shape())});
    }
    explore();
}

// The cost function rejects a cell by returning nothing. Its third argument is the way's length in
// world units, a diagonal counting as one step: 7 steps give 3.5. On equal costs the cell met
// first stays.
std::optional<GroundSpot> GroundMap::cheapest(const SpotCost& cost) const {
    const Cell* best = nullptr;
    float best_cost = std::numeric_limits<float>::max();
    for (const auto& [cell, steps] : steps_) {
        const std::optional<float> c =
            cost(feet_point(cell), hero_point(cell), static_cast<float>(steps) * kCell);
        if (c && *c < best_cost) {
            best_cost = *c;
            best = &cell;
        }
    }
    if (!best) return std::nullopt;
    return GroundSpot{path_to(*best), feet_point(*best)};
}

Vec2 GroundMap::feet_point(const Cell& c) const {
    return origin_ + Vec2{static_cast<float>(c[0]) * kCell, static_cast<float>(c[1]) * kCell};
}

Vec2 GroundMap::hero_point(const Cell& c) const {
    return feet_point(c) - feet_offset_;
}

// The feet fit: a circle of their size, with a little room, touches no solid.
bool GroundMap::free(const Cell& c) {
    // The false is a placeholder until the test below overwrites it; a cell already tested returns
    // its stored answer.
    const auto [it, fresh] = free_.try_emplace(c, false);
    if (!fresh) return it->second;
    const Vec2 centre = feet_point(c);
    ShapePiece feet;
    feet.points[0] = {centre.x, centre.y};
    feet.count = 1;
    feet.radius = feet_radius_ + kFeetMargin;
    const WorldShape shape{std::span<const ShapePiece>(&feet, 1), b2Transform(b2Vec2_zero, b2Rot(0.0f))};
    const b2AABB box = shape_bounds(shape);
    it->second = std::none_of(solids_.begin(), solids_.end(), [&](const Solid& solid) {
        return b2TestOverlap(box, solid.bounds) && shapes_overlap(shape, solid.shape);
    });
    return it->second;
}

// Breadth first, so a cell's first visit has the fewest steps. The start goes in untested, which
// lets a hero already touching a solid still find a way out. The reach limit ends the flood on
// open ground, 100 units from the start along each axis.
void GroundMap::explore() {
    std::deque<Cell> open{{0, 0}};
    steps_[{0, 0}] = 0;
    while (!open.empty()) {
        const Cell c = open.front();
        open.pop_front();
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const Cell n{c[0] + dx, c[1] + dy};
                if ((dx == 0 && dy == 0) || std::abs(n[0]) > kReachCells || std::abs(n[1]) > kReachCells)
                    continue;
                if (steps_.count(n) || !free(n)) continue;
                // A diagonal step needs both cells beside it, so the feet do not clip a corner.
                if (dx != 0 && dy != 0 && (!free({c[0] + dx, c[1]}) || !free({c[0], c[1] + dy}))) continue;
                steps_[n] = steps_[c] + 1;
                parent_[n] = c;
                open.push_back(n);
            }
        }
    }
}

// Follows the parents back to the start, the one reached cell without a parent, then turns the
// list round.
std::vector<Vec2> GroundMap::path_to(Cell c) const {
    std::vector<Vec2> path;
    for (;;) {
        path.push_back(hero_point(c));
        const auto it = parent_.find(c);
        if (it == parent_.end()) break;
        c = it->second;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

// Skips path[0], the start, so a path of one point succeeds without running a frame. Neither
// outcome lifts the thumb; that is left to the caller.
bool walk_path(StickThumb& thumb, const Object& hero, const std::vector<Vec2>& path,
               const std::function<void()>& frame, const std::function<void()>& grab) {
    const auto position = [&] { return hero.position().xy(); };
    for (size_t i = 1; i < path.size(); ++i) {
        const bool last = i + 1 == path.size();
        const float reach = last ? kSpotReach : kWaypointReach;
        float closest = (path[i] - position()).length();
        int64_t since_closer = 0;
        while ((path[i] - position()).length() > reach) {
            if (!thumb.down()) grab();
            // On the last leg the stick eases off within 0.5 units: 0.2 away gives a push of 0.4.
            const Vec2 to = path[i] - position();
            // Full speed along the way; easing off onto the spot, so as not to overshoot it.
            thumb.steer(last ? clipped(to * 2.0f) : clipped(to * 100.0f));
            frame();
            const float now = (path[i] - position()).length();
            // Progress is measured against the closest approach so far, so jitter does not reset
            // the stuck count, while slow gains add up until they pass 0.01.
            if (now < closest - 0.01f) {
                closest = now;
                since_closer = 0;
            } else if (++since_closer > frames_in(kStuckTime)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace gb::app
