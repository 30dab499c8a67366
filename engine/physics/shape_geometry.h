#pragma once
// Collider shapes as convex pieces, and the distance tests between them (Box2D's GJK).
// A piece is the hull of up to eight points rounded by a radius: a circle is one point,
// an edge two, a box four. Polygons have no skin radius, so contacts are exact.
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_math.h>
#include <box2d/b2_settings.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace gb {

struct ShapePiece {
    // b2Vec2's own default constructor leaves it unset.
    ShapePiece() { points.fill(b2Vec2_zero); }

    std::array<b2Vec2, b2_maxPolygonVertices> points;
    int count = 0;
    float radius = 0.0f;
};

// Maps a collider's own coordinates into the world: its offset, then its object's whole
// transform chain as one affine map (so a turned child of a mirrored parent lands right).
struct ShapeFrame {
    b2Vec2 ex{1.0f, 0.0f};  // where the local axes and origin land
    b2Vec2 ey{0.0f, 1.0f};
    b2Vec2 origin{0.0f, 0.0f};
    Vec2 offset;

    b2Vec2 place(Vec2 p) const { return origin + (p.x + offset.x) * ex + (p.y + offset.y) * ey; }
    // Radii grow with the longer axis.
    float length(float r) const { return r * std::max(ex.Length(), ey.Length()); }
    // This frame placed inside a parent frame.
    ShapeFrame within(const ShapeFrame& parent) const;
};

// A collider's pieces placed in the world; a sweep moves them by their transform.
struct WorldShape {
    std::span<const ShapePiece> pieces;
    b2Transform transform;
};

// Outlines this close count as touching: the rounding error of the distance test.
constexpr float kTouchDistance = 10.0f * b2_epsilon;
// Gap a sweep leaves between a moving shape and the obstacle that stops it.
constexpr float kContactSkin = b2_linearSlop;

// Distance between two pieces' outlines; zero or less when they overlap. When given, normal
// receives the unit direction from a towards b (left untouched while they overlap).
float piece_gap(const ShapePiece& a, const b2Transform& xa, const ShapePiece& b, const b2Transform& xb,
                b2Vec2* normal = nullptr);

// Where a moving piece first comes within the contact skin of an obstacle, as a fraction of the
// motion, with the unit normal from the obstacle towards the mover. None when it never does or
// moves away, and none when the two overlap at the start: a shape placed inside a solid is
// neither pushed out nor held, so it may move on freely.
struct ShapeHit {
    float fraction = 0.0f;
    b2Vec2 normal = b2Vec2_zero;
};
std::optional<ShapeHit> sweep_piece(const ShapePiece& obstacle, const b2Transform& xo,
                                    const ShapePiece& mover, b2Transform xm, b2Vec2 motion);

bool shapes_overlap(const WorldShape& a, const WorldShape& b);
bool shape_contains(const WorldShape& shape, b2Vec2 point);
// A shape without pieces has an empty box at its position.
b2AABB shape_bounds(const WorldShape& shape);

}  // namespace gb
