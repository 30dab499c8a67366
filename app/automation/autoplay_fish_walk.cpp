#include "app/automation/autoplay_fish_walk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/shape_geometry.h"
#include "game/field/fish_area_senser.h"

namespace gb::app {
namespace {

constexpr float kCell = 0.5f;         // grid step, world units
constexpr int kReachCells = 200;      // how far the search goes from the hero, in cells
constexpr float kFeetMargin = 0.05f;  // room kept between the feet and a solid
constexpr float kEasyReach = 3.5f;    // spawn points this close need no more walking
constexpr float kReachWeight = 4.0f;  // walking a unit is worth this much less reach

using Cell = std::array<int, 2>;

// The hero's feet: the circle that solids stop.
struct Feet {
    Vec2 offset;  // from the hero's position
    float radius = 0.0f;
    int layer = 0;
};

Feet feet_of(const Object& hero) {
    Feet feet;
    feet.layer = hero.layer();
    if (const auto* circle = hero.get_component<CircleCollider2D>()) {
        const Vec3 scale = hero.lossy_scale();
        const float s = std::max(std::abs(scale.x), std::abs(scale.y));
        feet.offset = {circle->offset().x * std::abs(scale.x), circle->offset().y * std::abs(scale.y)};
        feet.radius = circle->radius() * s;
    }
    return feet;
}

class WaterSearch {
public:
    WaterSearch(Engine& engine, const Object& hero) : engine_(engine), hero_(hero), feet_(feet_of(hero)) {
        origin_ = hero.position().xy() + feet_.offset;
        gather_solids();
    }

    std::optional<WaterSpot> run() {
        explore();
        const Cell* best = nullptr;
        const Object* best_area = nullptr;
        float best_score = std::numeric_limits<float>::max();
        for (const auto& [cell, steps] : steps_) {
            const Object* area = area_at(feet_point(cell));
            if (!area) continue;
            const float score = static_cast<float>(steps) * kCell +
                                kReachWeight * std::max(0.0f, reach(*area, hero_point(cell)) - kEasyReach);
            if (score < best_score) {
                best_score = score;
                best = &cell;
                best_area = area;
            }
        }
        if (!best) return std::nullopt;
        return WaterSpot{path_to(*best), best_area};
    }

private:
    Vec2 feet_point(const Cell& c) const {
        return origin_ + Vec2{static_cast<float>(c[0]) * kCell, static_cast<float>(c[1]) * kCell};
    }
    Vec2 hero_point(const Cell& c) const { return feet_point(c) - feet_.offset; }

    // The solids that stop the hero and the fishing areas' triggers, as placed now.
    void gather_solids() {
        engine_.physics().overlap_point(origin_);  // places every collider where its object is
        for (const auto& root : engine_.roots()) {
            std::vector<Collider2D*> colliders;
            root->get_components_in_children(colliders);
            for (const Collider2D* c : colliders) {
                if (!c->is_active_and_enabled()) continue;
                if (c->is_trigger() && c->object().get_component<game::FishShadowAreaSenser>())
                    areas_.push_back({c->world_shape(), &c->object()});
                if (c->is_trigger() || &c->object() == &hero_ ||
                    !engine_.physics().layers_collide(feet_.layer, c->object().layer()))
                    continue;
                solids_.push_back({c->world_shape(), shape_bounds(c->world_shape())});
            }
        }
    }

    // The feet fit: a circle of their size, with a little room, touches no solid.
    bool free(const Cell& c) {
        const auto [it, fresh] = free_.try_emplace(c, false);
        if (!fresh) return it->second;
        const Vec2 centre = feet_point(c);
        ShapePiece feet;
        feet.points[0] = {centre.x, centre.y};
        feet.count = 1;
        feet.radius = feet_.radius + kFeetMargin;
        const WorldShape shape{std::span<const ShapePiece>(&feet, 1), b2Transform(b2Vec2_zero, b2Rot(0.0f))};
        const b2AABB box = shape_bounds(shape);
        it->second = std::none_of(solids_.begin(), solids_.end(), [&](const Solid& solid) {
            return b2TestOverlap(box, solid.bounds) && shapes_overlap(shape, solid.shape);
        });
        return it->second;
    }

    void explore() {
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
                    if (dx != 0 && dy != 0 && (!free({c[0] + dx, c[1]}) || !free({c[0], c[1] + dy})))
                        continue;
                    steps_[n] = steps_[c] + 1;
                    parent_[n] = c;
                    open.push_back(n);
                }
            }
        }
    }

    // The fishing area whose trigger the feet would stand in.
    const Object* area_at(Vec2 point) const {
        for (const Area& area : areas_) {
            if (shape_contains(area.shape, {point.x, point.y})) return area.object;
        }
        return nullptr;
    }

    // How far the hero would have to cast to the area's farthest spawn point.
    static float reach(const Object& area, Vec2 hero) {
        float farthest = 0.0f;
        for (const auto& spawn : area.children())
            farthest = std::max(farthest, (spawn->position().xy() - hero).length());
        return farthest;
    }

    std::vector<Vec2> path_to(Cell c) const {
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

    Engine& engine_;
    const Object& hero_;
    Feet feet_;
    Vec2 origin_;
    struct Solid {
        WorldShape shape;
        b2AABB bounds;
    };
    std::vector<Solid> solids_;
    struct Area {
        WorldShape shape;
        const Object* object;
    };
    std::vector<Area> areas_;
    std::map<Cell, bool> free_;
    std::map<Cell, int> steps_;
    std::map<Cell, Cell> parent_;
};

}  // namespace

std::optional<WaterSpot> plan_walk_to_water(Engine& engine, const Object& hero) {
    return WaterSearch(engine, hero).run();
}

}  // namespace gb::app
