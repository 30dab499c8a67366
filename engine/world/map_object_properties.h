#pragma once
// What a map said about a scene object it made: the editor's class, the custom properties and the
// shape, so game code can read "interior" off a door or the area index off a fishing area. Sizes
// and points are in the object's own units (world units), around its origin, before rotation.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/world/map_properties.h"
#include "engine/world/tiled_map.h"

namespace gb {

struct MapObjectShape {
    MapShape kind = MapShape::Point;
    Vec2 size;                 // rectangles, ellipses and tiles, centred on the origin
    std::vector<Vec2> points;  // polygons and polylines
};

class MapObjectProperties : public Component {
public:
    MapObjectProperties(std::string type, MapProperties properties, MapObjectShape shape = {})
        : Component("MapObjectProperties"),
          type_(std::move(type)),
          properties_(std::move(properties)),
          shape_(std::move(shape)) {}

    const std::string& type() const { return type_; }
    const MapProperties& properties() const { return properties_; }
    const MapObjectShape& shape() const { return shape_; }

    // Whether a world point lies inside the shape (never for points and polylines).
    bool contains(Vec2 world) const;

private:
    std::string type_;
    MapProperties properties_;
    MapObjectShape shape_;
};

// Every object below `root` that the map gave the editor class `type`, in scene order.
std::vector<Object*> map_objects_of_class(Object& root, std::string_view type);

}  // namespace gb
