/*
 * Builds the scene objects of a map: a root, a node for each layer, and the tiles, colliders and
 * properties they carry. Builder makes the layers in map order and first puts map objects under
 * their layer's node. Meanwhile by_path_ and hanging_ collect their names, and hang_children uses
 * both at the end to move objects under their named parents. The map's pixels run y-down and the
 * scene's units y-up, so positions are flipped as they are converted.
 */
#include "engine/world/map_builder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "engine/engine.h"
#include "engine/world/map_colliders.h"
#include "engine/world/map_object_properties.h"
#include "engine/world/tile_layer.h"
#include "engine/world/tiled_problems.h"

namespace gb {
namespace {

Vec2 units(Vec2 pixels) {
    return pixels * (1.0f / kPixelsPerUnit);
}

// The editor turns clockwise on its y-down screen; this is where a corner offset lands.
Vec2 turned(Vec2 offset, float degrees) {
    // At 90 degrees an offset of {8, 0} becomes {0, 8}: right turns to down.
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {c * offset.x - s * offset.y, s * offset.x + c * offset.y};
}

TileCell cell_for(const TiledMap& map, uint32_t value, TileLayer& layer) {
    const TiledTile* tile = map.tile_for(value);
    // A value with no tile gives an empty cell. The flip flags are bits of that same value.
    if (!tile) return {};
    return {layer.sprite_index(tile->sprite), (value & kTileFlipHorizontal) != 0,
            (value & kTileFlipVertical) != 0, (value & kTileFlipDiagonal) != 0};
}

std::string leaf_name(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string parent_path(std::string_view path) {
    // "A/B/C" gives "A/B"; a name without a slash gives an empty string, which callers read as
    // having no parent.
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash));
}

class Builder {
public:
    Builder(Engine& engine, const TiledMap& map, MapBuildResult& result)
        : engine_(engine),
          map_(map),
          result_(result),
          map_top_(static_cast<float>(map.height) * static_cast<float>(map.tile_height) / kPixelsPerUnit) {}

    void build(Object* parent) {
        std::string name = map_.properties.string_or("name", "");
        if (name.empty()) name = std::filesystem::path(map_.file).stem().string();
        Object& root = engine_.create_object(name, parent);
        root.add_component<MapObjectProperties>("map", map_.properties);
        result_.root = &root;
        for (size_t i = 0; i < map_.layers.size(); ++i)
            build_layer(root, map_.layers[i], static_cast<int>(i));
        // Runs after the last layer, because a named parent may sit on a later layer than its
        // child.
        hang_children();
    }

private:
    // Map pixels to the map object's units: y flipped about the map's top edge.
    Vec2 place(Vec2 pixels) const {
        // In a map 10 units high, pixel y 0 lands at 10 and pixel y 160 at 0.
        return {pixels.x / kPixelsPerUnit, map_top_ - pixels.y / kPixelsPerUnit};
    }

    void build_layer(Object& root, const TiledLayer& layer, int order) {
        Object& node = engine_.create_object(layer.name, &root);
        node.add_component<MapObjectProperties>("layer", layer.properties);
        if (!layer.properties.bool_or("active", true)) node.set_active(false);
        const CollisionSettings collision = collision_settings(
            layer.properties, nullptr, map_.file + ": layer '" + layer.name + "'", result_.problems);
        node.set_tag(collision.tag);
        if (layer.kind == MapLayerKind::Tiles) {
            const Vec2 top_left = place(layer.offset);
            node.set_local_position({top_left.x, top_left.y, 0.0f});
            build_tiles(node, layer, order);
            add_cell_colliders(node, layer, tile_size(), collision);
        } else {
            // Objects get the map's height from place() themselves, so this node carries just the
            // layer's offset; using place() here as well would add the height twice.
            const Vec2 offset = units(layer.offset);
            node.set_local_position({offset.x, -offset.y, 0.0f});
            for (const TiledObject& object : layer.objects)
                build_object(node, layer, object);
        }
    }

    Vec2 tile_size() const {
        return units({static_cast<float>(map_.tile_width), static_cast<float>(map_.tile_height)});
    }

    void build_tiles(Object& node, const TiledLayer& layer, int order) {
        auto& tiles = node.add_component<TileLayer>(layer.width, layer.height, tile_size());
        for (int row = 0; row < layer.height; ++row)
            for (int column = 0; column < layer.width; ++column)
                tiles.set_cell(column, row, cell_for(map_, layer.cell(column, row), tiles));
        tiles.set_opacity(layer.opacity);
        tiles.set_sorting_layer(layer.properties.string_or("sorting_layer", "Default"));
        // The default is the layer's index in the map, with object layers counted too.
        tiles.set_sorting_order(layer.properties.int_or("sorting_order", order));
        // A hidden layer loses its drawing alone: the node's active flag is untouched and
        // build_layer still runs the collider step.
        tiles.set_enabled(layer.visible);
    }

    // Where the object's origin goes, in map pixels, and the shape around it in units.
    static std::pair<Vec2, MapObjectShape> origin_and_shape(const TiledObject& object) {
        MapObjectShape shape{object.shape, units(object.size), {}};
        switch (object.shape) {
            case MapShape::Rectangle:
            case MapShape::Ellipse:
                // The position is the top-left corner and the turn is about it. A 16 by 32
                // rectangle at {32, 48} has its centre at {40, 64}, or at {16, 56} when turned by
                // 90 degrees.
                return {object.position + turned(object.size * 0.5f, object.rotation), shape};
            case MapShape::Tile:
                // A tile object is placed by its bottom-left corner, so its centre has a smaller
                // y: 16 by 16 at {32, 48} gives {40, 40}.
                return {
                    object.position + turned({object.size.x * 0.5f, -object.size.y * 0.5f}, object.rotation),
                    shape};
            case MapShape::Polygon:
            case MapShape::Polyline:
                // Points are relative to the position, which is also the node's origin, so they
                // need just scaling and a y flip; the node's rotation turns them.
                for (Vec2 p : object.points)
                    shape.points.push_back({p.x / kPixelsPerUnit, -p.y / kPixelsPerUnit});
                return {object.position, shape};
            case MapShape::Point:
                break;
        }
        return {object.position, shape};
    }

    void build_object(Object& layer_node, const TiledLayer& layer, const TiledObject& object) {
        const std::string full_name =
            object.name.empty() ? "Object_" + std::to_string(object.id) : object.name;
        Object& node = engine_.create_object(leaf_name(full_name), &layer_node);
        const auto [origin, shape] = origin_and_shape(object);
        const Vec2 at = place(origin);
        node.set_local_position({at.x, at.y, 0.0f});
        // A clockwise turn is positive in the y-down editor and negative once y points up.
        node.set_local_rotation(-object.rotation);
        const CollisionSettings collision =
            collision_settings(object.properties, &layer.properties,
                               map_.file + ": object '" + full_name + "'", result_.problems);
        node.set_tag(object.type.empty() ? collision.tag : object.type);
        if (!object.properties.bool_or("active", true)) node.set_active(false);
        if (object.shape == MapShape::Tile) add_tile_picture(node, object, shape.size);
        add_shape_colliders(node, shape, collision);
        node.add_component<MapObjectProperties>(object.type, object.properties, shape);
        if (!parent_path(full_name).empty()) hanging_.push_back({&node, full_name});
        // emplace keeps the first entry, so when two objects share a full name, children hang
        // under the one built earlier.
        by_path_.emplace(full_name, &node);
    }

    void add_tile_picture(Object& node, const TiledObject& object, Vec2 size) {
        auto& picture = node.add_component<TileLayer>(1, 1, size);
        // The single cell is as large as the object, and the node is at the centre, so the picture
        // starts half a size to the left and above.
        picture.set_origin({-size.x * 0.5f, size.y * 0.5f});
        picture.set_cell(0, 0, cell_for(map_, object.tile, picture));
        picture.set_enabled(object.visible);
    }

    // The object at a path of names, made as an empty group under `fallback` when the map has none.
    Object& object_at(const std::string& path, Object& fallback) {
        if (auto it = by_path_.find(path); it != by_path_.end()) return *it->second;
        const std::string above = parent_path(path);
        // Missing ancestors are made from the top down: for "A/B" with neither present, A goes
        // under the fallback and B under A. Each step shortens the path, so the recursion ends.
        Object& parent = above.empty() ? fallback : object_at(above, fallback);
        Object& group = engine_.create_object(leaf_name(path), &parent);
        by_path_.emplace(path, &group);
        return group;
    }

    // Objects named "Parent/Child" move under their parent, keeping where they are in the world.
    void hang_children() {
        // Shallow paths go first, so "A/B" is under "A" before "A/B/C" joins it. Equal depths keep
        // the order they were built in, which decides whose layer gets a missing group.
        std::stable_sort(hanging_.begin(), hanging_.end(), [](const auto& a, const auto& b) {
            return std::count(a.second.begin(), a.second.end(), '/') <
                   std::count(b.second.begin(), b.second.end(), '/');
        });
        for (const auto& [node, path] : hanging_) {
            // Each node is moved once, so its parent here is still its layer node, and that is the
            // fallback for missing groups.
            Object& parent = object_at(parent_path(path), *node->parent());
            if (&parent == node) continue;
            node->set_parent(&parent, true);
        }
    }

    Engine& engine_;
    const TiledMap& map_;
    MapBuildResult& result_;
    float map_top_;
    std::map<std::string, Object*, std::less<>> by_path_;
    std::vector<std::pair<Object*, std::string>> hanging_;
};

}  // namespace

MapBuildResult build_map(Engine& engine, const TiledMap& map, Object* parent) {
    MapBuildResult result;
    Builder(engine, map, result).build(parent);
    return result;
}

}  // namespace gb
