/*
 * Turns a map's collision properties and shapes into collider components. collision_settings works
 * out the physics layers, trigger flag and tag that apply, and its result is what
 * add_shape_colliders needs for one object's shape and add_cell_colliders for the filled cells of
 * a tile layer. Both add nothing when the settings name no layer. An object is given a single
 * layer number, so further layers go on child objects that carry their own copy of the colliders.
 * Bad layer values are reported in the caller's problem list and don't stop the work.
 */
#include "engine/world/map_colliders.h"

#include <charconv>
#include <cmath>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/physics/layer_matrix.h"
#include "engine/world/tiled_problems.h"

namespace gb {
namespace {

constexpr int kEllipseSides = 16;

// "8, 20,21" into its numbers; nothing when any piece is not a whole number.
std::optional<std::vector<int>> parse_layer_list(std::string_view text) {
    // Empty text skips the loop and gives an empty list, which callers can tell apart from
    // nothing.
    std::vector<int> layers;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        while (!piece.empty() && piece.front() == ' ')
            piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ')
            piece.remove_suffix(1);
        int value = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // from_chars stops at the first character it can't use, so without the test on `end` the
        // text "8x" would pass as 8. A number too large for int comes back as an error. A minus
        // sign is accepted here, and collision_settings refuses the negative layer later.
        if (piece.empty() || error != std::errc{} || end != piece.data() + piece.size()) return std::nullopt;
        layers.push_back(value);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return layers;
}

// The corners lie on the ellipse itself: size 4 x 2 gives (2, 0) at i = 0 and (0, 1) at i = 4, a
// quarter turn on.
std::vector<Vec2> ellipse_outline(Vec2 size) {
    std::vector<Vec2> points;
    for (int i = 0; i < kEllipseSides; ++i) {
        const float angle = 2.0f * 3.14159265f * static_cast<float>(i) / kEllipseSides;
        points.push_back({std::cos(angle) * size.x * 0.5f, std::sin(angle) * size.y * 0.5f});
    }
    return points;
}

void add_shape(Object& target, const MapObjectShape& shape, bool trigger) {
    Collider2D* collider = nullptr;
    // A shape without area leaves `collider` null, so nothing is added and the trigger flag has
    // nowhere to go.
    const bool has_area = shape.size.x > 0.0f && shape.size.y > 0.0f;
    switch (shape.kind) {
        case MapShape::Rectangle:
        case MapShape::Tile:
            if (has_area) collider = &target.add_component<BoxCollider2D>(shape.size);
            break;
        case MapShape::Ellipse:
            if (!has_area) break;
            if (std::abs(shape.size.x - shape.size.y) < 1e-4f)
                collider = &target.add_component<CircleCollider2D>(shape.size.x * 0.5f);
            else
                collider = &target.add_component<PolygonCollider2D>(ellipse_outline(shape.size));
            break;
        case MapShape::Polygon:
            collider = &target.add_component<PolygonCollider2D>(shape.points);
            break;
        case MapShape::Polyline:
            collider = &target.add_component<EdgeCollider2D>(shape.points);
            break;
        case MapShape::Point:
            break;
    }
    if (collider) collider->set_trigger(trigger);
}

Object& collision_child(Object& owner, int layer, const std::string& tag) {
    Object& child = owner.engine().create_object("Collision_" + std::to_string(layer), &owner);
    child.set_layer(layer);
    child.set_tag(tag);
    return child;
}

// Both ends are inclusive, so a single cell has first equal to last. merged_runs also uses
// first_column -1 as a mark.
struct CellRun {
    int first_column, last_column, first_row, last_row;
};

// Row runs of filled cells, each grown downwards while the next row has the very same run.
std::vector<CellRun> merged_runs(const TiledLayer& layer) {
    // `open` holds the rectangles that reach the previous row, `done` those that can grow no more.
    // Filled columns 1-3 in rows 0 and 1, then 1-2 in row 2, give one box for rows 0-1 and another
    // for row 2.
    std::vector<CellRun> done, open;
    for (int row = 0; row < layer.height; ++row) {
        std::vector<CellRun> next;
        for (int column = 0; column < layer.width;) {
            if (tile_id_of(layer.cell(column, row)) == 0) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < layer.width && tile_id_of(layer.cell(column, row)) != 0)
                ++column;
            CellRun run{first, column - 1, row, row};
            for (CellRun& above : open)
                if (above.first_column == run.first_column && above.last_column == run.last_column) {
                    // Runs within a row never touch, so at most one rectangle above can match. The
                    // new run takes over its top row and replaces it.
                    run.first_row = above.first_row;
                    above.first_column = -1;  // continued
                }
            next.push_back(run);
        }
        // Must happen before `open` is replaced, or rectangles that ended at the previous row
        // would be lost.
        for (const CellRun& above : open)
            if (above.first_column >= 0) done.push_back(above);
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace

CollisionSettings collision_settings(const MapProperties& own, const MapProperties* layer,
                                     const std::string& where, std::vector<std::string>& problems) {
    // Chosen per property and by presence alone: an object's own value of the wrong kind still
    // hides the layer's value.
    const auto pick = [&](std::string_view name) -> const MapProperties* {
        if (own.has(name)) return &own;
        if (layer && layer->has(name)) return layer;
        return nullptr;
    };
    CollisionSettings settings;
    if (const MapProperties* from = pick("collision_layer")) {
        std::optional<std::vector<int>> layers;
        // A property holds one kind of value, so at most one of these two reads succeeds. If
        // neither does, `layers` stays unset and is reported.
        if (auto single = from->get_int("collision_layer")) layers = std::vector<int>{*single};
        if (auto list = from->get_string("collision_layer")) layers = parse_layer_list(*list);
        if (!layers)
            problems.push_back(
                join({where, ": collision_layer should be a layer number or a list such as \"8,20\""}));
        // Each number is judged separately: "8,40" keeps 8 and reports 40.
        for (int value : layers.value_or(std::vector<int>{})) {
            if (LayerMatrix::valid(value))
                settings.layers.push_back(value);
            else
                problems.push_back(
                    join({where, ": collision layer ", std::to_string(value), " is outside 0 to 31"}));
        }
    }
    if (const MapProperties* from = pick("trigger")) settings.trigger = from->bool_or("trigger", false);
    if (const MapProperties* from = pick("tag")) settings.tag = from->string_or("tag", "");
    return settings;
}

void add_shape_colliders(Object& owner, const MapObjectShape& shape, const CollisionSettings& settings) {
    for (size_t i = 0; i < settings.layers.size(); ++i) {
        // Children copy the owner's tag, not settings.tag, so the owner's tag has to be set before
        // this call.
        Object& target = i == 0 ? owner : collision_child(owner, settings.layers[i], owner.tag());
        if (i == 0) owner.set_layer(settings.layers[0]);
        add_shape(target, shape, settings.trigger);
    }
}

void add_cell_colliders(Object& owner, const TiledLayer& layer, Vec2 tile_size,
                        const CollisionSettings& settings) {
    if (settings.layers.empty()) return;
    const std::vector<CellRun> runs = merged_runs(layer);
    for (int physics_layer : settings.layers) {
        Object& target = collision_child(owner, physics_layer, settings.tag);
        for (const CellRun& run : runs) {
            const float columns = static_cast<float>(run.last_column - run.first_column + 1);
            const float rows = static_cast<float>(run.last_row - run.first_row + 1);
            auto& box = target.add_component<BoxCollider2D>(Vec2{columns * tile_size.x, rows * tile_size.y});
            // The offset is the centre of the box, measured from the grid's top-left corner; y is
            // negated because rows count downwards. With 1 x 1 tiles, columns 2-4 and rows 1-2
            // give a 3 x 2 box at (3.5, -2).
            box.set_offset({(static_cast<float>(run.first_column) + columns * 0.5f) * tile_size.x,
                            -(static_cast<float>(run.first_row) + rows * 0.5f) * tile_size.y});
            box.set_trigger(settings.trigger);
        }
    }
}

}  // namespace gb
