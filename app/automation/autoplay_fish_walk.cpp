#include "app/automation/autoplay_fish_walk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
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
        for (uint32_t layer = 0; layer < 32; ++layer) {
            if (engine.physics().layers_collide(feet_.layer, static_cast<int>(layer)))
                solid_mask_ |= 1u << layer;
        }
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

    bool solid_at(Vec2 point) const {
        for (const Collider2D* collider : engine_.physics().overlap_point(point, solid_mask_)) {
            if (!collider->is_trigger() && &collider->object() != &hero_) return true;
        }
        return false;
    }

    // The feet fit: neither their centre nor any point of their rim is in a solid.
    bool free(const Cell& c) {
        const auto [it, fresh] = free_.try_emplace(c, false);
        if (!fresh) return it->second;
        const Vec2 centre = feet_point(c);
        bool ok = !solid_at(centre);
        constexpr int kRim = 8;
        const float r = feet_.radius + kFeetMargin;
        for (int i = 0; ok && i < kRim; ++i) {
            const float a = static_cast<float>(i) * 6.2831853f / kRim;
            ok = !solid_at(centre + Vec2{std::cos(a) * r, std::sin(a) * r});
        }
        it->second = ok;
        return ok;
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
        for (const Collider2D* collider : engine_.physics().overlap_point(point)) {
            if (collider->is_trigger() && collider->object().get_component<game::FishShadowAreaSenser>())
                return &collider->object();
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
    uint32_t solid_mask_ = 0;
    std::map<Cell, bool> free_;
    std::map<Cell, int> steps_;
    std::map<Cell, Cell> parent_;
};

}  // namespace

std::optional<WaterSpot> plan_walk_to_water(Engine& engine, const Object& hero) {
    return WaterSearch(engine, hero).run();
}

}  // namespace gb::app
