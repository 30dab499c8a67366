/*
 * Answers two questions about objects made from a map: whether a world point falls inside an
 * object's shape, and which objects below a root have a given class. Points are first taken into
 * the object's own space, so the shape tests can ignore its transform.
 */
#include "engine/world/map_object_properties.h"

#include <cmath>

#include "engine/core/object.h"

namespace gb {
namespace {

bool inside_polygon(const std::vector<Vec2>& points, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2 a = points[i], b = points[j];
        // Counts the edges crossed by a ray towards +x; an odd count means inside. The first test
        // also rules out level edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

}  // namespace

bool MapObjectProperties::contains(Vec2 world) const {
    const Vec3 local3 = object().inverse_transform_point({world.x, world.y, 0.0f});
    const Vec2 p{local3.x, local3.y};
    const Vec2 half = shape_.size * 0.5f;
    switch (shape_.kind) {
        case MapShape::Rectangle:
        case MapShape::Tile:
            return std::abs(p.x) <= half.x && std::abs(p.y) <= half.y;
        case MapShape::Ellipse: {
            // Guards the divisions below.
            if (half.x <= 0.0f || half.y <= 0.0f) return false;
            const float nx = p.x / half.x, ny = p.y / half.y;
            return nx * nx + ny * ny <= 1.0f;
        }
        case MapShape::Polygon:
            return shape_.points.size() >= 3 && inside_polygon(shape_.points, p);
        case MapShape::Point:
        case MapShape::Polyline:
            return false;
    }
    return false;
}

namespace {

void collect_of_class(Object& node, std::string_view type, std::vector<Object*>& out) {
    for (const auto& child : node.children()) {
        const auto* props = child->get_component<MapObjectProperties>();
        if (props && props->type() == type) out.push_back(child.get());
        // Searches below matches too, and `root` itself is never tested.
        collect_of_class(*child, type, out);
    }
}

}  // namespace

std::vector<Object*> map_objects_of_class(Object& root, std::string_view type) {
    std::vector<Object*> found;
    collect_of_class(root, type, found);
    return found;
}

}  // namespace gb
