/*
 * Turns circles, boxes, polygons and edges into convex pieces in world coordinates. Setters store
 * the new shape and call reshaped(), so the next placement calls build_pieces again; until then
 * the world keeps the old pieces. Polygons are cut once in set_points, and placement only
 * transforms the result.
 */
#include "engine/physics/collider_shapes.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/polygon_pieces.h"

namespace gb {
namespace {

ShapePiece piece_through(const ShapeFrame& frame, std::initializer_list<Vec2> points) {
    ShapePiece piece;
    for (Vec2 p : points)
        piece.points[static_cast<size_t>(piece.count++)] = frame.place(p);
    return piece;
}

// Negative or non-finite sizes from data become empty rather than inside out.
float usable_length(float value) {
    // A size of -2 counts as 2; NaN or infinity counts as 0.
    return std::isfinite(value) ? std::abs(value) : 0.0f;
}

}  // namespace

void CircleCollider2D::set_radius(float radius) {
    radius_ = radius;
    reshaped();
}

void CircleCollider2D::build_pieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const {
    // One point, the centre, with a radius around it.
    ShapePiece piece = piece_through(frame, {{0.0f, 0.0f}});
    piece.radius = frame.length(usable_length(radius_));
    out.push_back(piece);
}

void BoxCollider2D::set_size(Vec2 size) {
    size_ = size;
    reshaped();
}

void BoxCollider2D::build_pieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const {
    const float hx = usable_length(size_.x) * 0.5f;
    const float hy = usable_length(size_.y) * 0.5f;
    // A size of 2 by 1 gives corners from (-1, -0.5) to (1, 0.5), in order round the box.
    out.push_back(piece_through(frame, {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}));
}

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points) : Collider2D("PolygonCollider2D") {
    set_points(std::move(points));
}

void PolygonCollider2D::set_points(std::vector<Vec2> points) {
    points_ = std::move(points);
    reshaped();
    bool simple = true;
    convex_ = convex_pieces(points_, &simple);
    if (!simple)
        log::warning(
            "PolygonCollider2D: the outline cannot be cut into convex pieces; its shape is approximate");
}

void PolygonCollider2D::build_pieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const {
    for (const auto& convex : convex_) {
        ShapePiece piece;
        for (Vec2 p : convex)
            piece.points[static_cast<size_t>(piece.count++)] = frame.place(p);
        out.push_back(piece);
    }
}

void EdgeCollider2D::set_points(std::vector<Vec2> points) {
    points_ = std::move(points);
    reshaped();
}

void EdgeCollider2D::build_pieces(const ShapeFrame& frame, std::vector<ShapePiece>& out) const {
    // The loop below makes n - 1 segments from n points, so a lone point needs its own piece; an
    // empty list gives none.
    if (points_.size() == 1) out.push_back(piece_through(frame, {points_[0]}));
    for (size_t i = 0; i + 1 < points_.size(); ++i)
        out.push_back(piece_through(frame, {points_[i], points_[i + 1]}));
}

}  // namespace gb
