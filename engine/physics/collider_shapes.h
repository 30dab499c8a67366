#pragma once
// The collider kinds. Sizes and points are in the object's own units, before its scale.
#include <vector>

#include "engine/physics/collider2d.h"

namespace gb {

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : Collider2D("CircleCollider2D"), radius_(radius) {}
    float radius() const { return radius_; }
    void set_radius(float radius);

private:
    void build_pieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const override;
    float radius_;
};

class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vec2 size = {1.0f, 1.0f}) : Collider2D("BoxCollider2D"), size_(size) {}
    Vec2 size() const { return size_; }
    void set_size(Vec2 size);

private:
    void build_pieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const override;
    Vec2 size_;
};

// A closed outline; concave outlines are cut into convex pieces.
class PolygonCollider2D final : public Collider2D {
public:
    explicit PolygonCollider2D(std::vector<Vec2> points);
    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points);

private:
    void build_pieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const override;
    std::vector<Vec2> points_;
    std::vector<std::vector<Vec2>> convex_;
};

// An open line through the points; it has no inside.
class EdgeCollider2D final : public Collider2D {
public:
    explicit EdgeCollider2D(std::vector<Vec2> points = {{-0.5f, 0.0f}, {0.5f, 0.0f}})
        : Collider2D("EdgeCollider2D"), points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }
    void set_points(std::vector<Vec2> points);

private:
    void build_pieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const override;
    std::vector<Vec2> points_;
};

}  // namespace gb
