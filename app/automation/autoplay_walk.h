#pragma once
// The built-in players' way about on foot. The ground around the hero is laid out as a grid
// of cells the hero's feet fit in (no solid of the hero's layers under them), searched
// breadth-first from where the hero stands; a player picks the reachable cell that suits it
// best and walks there with the on-screen stick.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/physics/shape_geometry.h"

namespace gb {
class Collider2D;
}  // namespace gb

namespace gb::app {

class StickThumb;

// A stick deflection: v, shortened to length 1 when longer.
Vec2 clipped(Vec2 v);

// Every active and enabled component of kind T in the scene, in tree order.
template <class T>
std::vector<const T*> all_active(Engine& engine) {
    std::vector<const T*> found;
    for (const auto& root : engine.roots()) {
        std::vector<T*> all;
        root->get_components_in_children(all);
        for (const T* c : all) {
            if (c->is_active_and_enabled()) found.push_back(c);
        }
    }
    return found;
}

// Every active collider of the scene, each placed where its object is now.
std::vector<const Collider2D*> placed_colliders(Engine& engine);

// The stage (a map's root object) whose ground holds the point: every island and interior is a
// map of its own, and a thing on another map is not on this stage; null when none does.
const Object* stage_under(const Engine& engine, Vec2 at);

struct GroundSpot {
    std::vector<Vec2> path;  // hero positions to walk through; the last one is the spot
    Vec2 feet;               // where the feet stand there
};

class GroundMap {
public:
    // `shift` moves the grid off the hero's feet, for a way between solids narrower than a cell
    // that the grid through his feet steps over.
    GroundMap(Engine& engine, const Object& hero, Vec2 shift = {});

    // For a reachable cell (its feet point, hero position and the way walked to it) the cost of
    // ending there, or nothing when the cell is no goal.
    using SpotCost = std::function<std::optional<float>(Vec2 feet, Vec2 hero, float walked)>;
    // The goal of least cost; nothing when no goal can be reached.
    std::optional<GroundSpot> cheapest(const SpotCost& cost) const;

private:
    using Cell = std::array<int, 2>;
    struct Solid {
        WorldShape shape;
        b2AABB bounds;
    };

    Vec2 feet_point(const Cell& c) const;
    Vec2 hero_point(const Cell& c) const;
    bool free(const Cell& c);
    void explore();
    std::vector<Vec2> path_to(Cell c) const;

    Vec2 feet_offset_;
    float feet_radius_ = 0.0f;
    Vec2 origin_;
    std::vector<Solid> solids_;
    std::map<Cell, bool> free_;
    std::map<Cell, int> steps_;
    std::map<Cell, Cell> parent_;
};

// Walks the hero along the path with the stick: `frame` steps the game one frame and `grab`
// takes the stick when it is not held. False when the hero stopped getting closer. The stick
// is left held; the caller lifts it.
bool walk_path(StickThumb& thumb, const Object& hero, const std::vector<Vec2>& path,
               const std::function<void()>& frame, const std::function<void()>& grab);

}  // namespace gb::app
