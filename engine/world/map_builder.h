#pragma once
// Turns a loaded map into scene objects, in world units of 16 art pixels with y up:
//
//   <map name>                  MapObjectProperties of the map; its origin is the map's bottom-left corner
//     <tile layer name>         TileLayer for drawing; children "Collision_<n>" when the layer collides
//     <object layer name>
//       <object name>           one per map object, at the centre of its shape (points: the point)
//         <child name>          objects named "Parent/Child" hang under the object named "Parent"
//
// Properties the builder reads (on the map object first, then its layer):
//   collision_layer  int, or a string of several ("8,20,21"): the physics layers of its colliders
//   trigger          bool: the colliders are triggers
//   tag              string: the tag of the objects and colliders (an object's class wins)
//   active           bool: false leaves the object (or the whole layer) inactive
//   sorting_layer, sorting_order   how a tile layer is drawn (the order defaults to its place)
// Tile layers collide in every non-empty cell; map objects with the shape they have.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/world/tiled_map.h"

namespace gb {

class Engine;

inline constexpr float kPixelsPerUnit = 16.0f;

struct MapBuildResult {
    Object* root = nullptr;
    std::vector<std::string> problems;  // properties that could not be used; the rest is built
};

// Builds under `parent` (the scene root when null). The map object is named by the map's "name"
// property, else after its file.
MapBuildResult build_map(Engine& engine, const TiledMap& map, Object* parent = nullptr);

}  // namespace gb
