#pragma once
// Colliders for what a map marks as solid or as a trigger.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/world/map_object_properties.h"
#include "engine/world/map_properties.h"
#include "engine/world/tiled_map.h"

namespace gb {

struct CollisionSettings {
    std::vector<int> layers;  // empty: no colliders
    bool trigger = false;
    std::string tag;
};

// Reads collision_layer / trigger / tag, the object's own properties before its layer's.
// A layer value outside 0..31 is reported in `problems` and left out.
CollisionSettings collision_settings(const MapProperties& own, const MapProperties* layer,
                                     const std::string& where, std::vector<std::string>& problems);

// A collider of the shape on `owner` for the first layer and on a child "Collision_<n>" for each
// further one.
void add_shape_colliders(Object& owner, const MapObjectShape& shape, const CollisionSettings& settings);

// Boxes covering the non-empty cells of the layer, merged into as few rectangles as rows allow,
// on one child "Collision_<n>" of `owner` per layer.
void add_cell_colliders(Object& owner, const TiledLayer& layer, Vec2 tile_size,
                        const CollisionSettings& settings);

}  // namespace gb
