#pragma once
// A line through a list of world points, drawn with one width and colour.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

class LineRenderer : public Component {
public:
    LineRenderer() : Component("LineRenderer", WorldPiece::Line) {}

    const std::vector<Vec3>& points() const { return points_; }
    void set_points(std::vector<Vec3> points) { points_ = std::move(points); }
    int point_count() const { return static_cast<int>(points_.size()); }
    // New points start at the origin; a negative count is taken as 0.
    void set_point_count(int count);
    // Out-of-range indices are reported and ignored.
    void set_point(int index, Vec3 point);
    Vec3 point(int index) const;

    float width() const { return width_; }
    void set_width(float width) { width_ = width < 0.0f ? 0.0f : width; }
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }

    bool visible() const { return is_active_and_enabled() && points_.size() >= 2; }

private:
    std::vector<Vec3> points_;
    float width_ = 0.1f;
    Color color_;
};

}  // namespace gb
