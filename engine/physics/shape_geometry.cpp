#include "engine/physics/shape_geometry.h"

#include <algorithm>

namespace gb {
namespace {

constexpr float kSkinTolerance = 0.25f * kContactSkin;
// A sweep lets the gap shrink to this before it calls a stop.
constexpr float kMinGap = 0.5f * kContactSkin;
constexpr int kMaxSweepIterations = 20;

b2DistanceProxy proxy_of(const ShapePiece& piece) {
    b2DistanceProxy proxy;
    proxy.Set(piece.points.data(), piece.count, piece.radius);
    return proxy;
}

}  // namespace

ShapeFrame ShapeFrame::within(const ShapeFrame& parent) const {
    auto turn = [&](b2Vec2 v) { return v.x * parent.ex + v.y * parent.ey; };
    return {turn(ex), turn(ey), parent.origin + turn(origin), offset};
}

float piece_gap(const ShapePiece& a, const b2Transform& xa, const ShapePiece& b, const b2Transform& xb,
                b2Vec2* normal) {
    b2DistanceInput input;
    input.proxyA = proxy_of(a);
    input.proxyB = proxy_of(b);
    input.transformA = xa;
    input.transformB = xb;
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    if (normal && output.distance > kTouchDistance) {
        *normal = output.pointB - output.pointA;
        normal->Normalize();
    }
    return output.distance - a.radius - b.radius;
}

// Conservative advancement: the gap between convex shapes is a convex function of a straight
// motion, so it never falls below its tangent. Each Newton step along the tangent lands short of
// the contact, never past it, and a motion whose tangent keeps the gap open needs no stop. That
// last test also lets a shape resting against a wall slide along it.
std::optional<ShapeHit> sweep_piece(const ShapePiece& obstacle, const b2Transform& xo,
                                    const ShapePiece& mover, b2Transform xm, b2Vec2 motion) {
    const b2Vec2 start = xm.p;
    float t = 0.0f;
    float safe_t = 0.0f;
    b2Vec2 normal = b2Vec2_zero;
    for (int i = 0; i < kMaxSweepIterations; ++i) {
        xm.p = start + t * motion;
        const float gap = piece_gap(obstacle, xo, mover, xm, &normal);
        if (gap <= kTouchDistance) {
            if (i == 0) return std::nullopt;
            return ShapeHit{safe_t, normal};  // rounding stepped in: stay where it was still apart
        }
        safe_t = t;
        const float closing = -b2Dot(motion, normal);
        if (gap - closing * (1.0f - t) >= kMinGap) return std::nullopt;
        if (gap < kContactSkin + kSkinTolerance) return ShapeHit{t, normal};
        t += (gap - kContactSkin) / closing;
    }
    return ShapeHit{safe_t, normal};
}

bool shapes_overlap(const WorldShape& a, const WorldShape& b) {
    for (const ShapePiece& pa : a.pieces) {
        for (const ShapePiece& pb : b.pieces) {
            if (piece_gap(pa, a.transform, pb, b.transform) <= kTouchDistance) return true;
        }
    }
    return false;
}

bool shape_contains(const WorldShape& shape, b2Vec2 point) {
    ShapePiece dot;
    dot.count = 1;
    return shapes_overlap(shape, WorldShape{std::span(&dot, 1), b2Transform(point, b2Rot(0.0f))});
}

b2AABB shape_bounds(const WorldShape& shape) {
    b2AABB box{shape.transform.p, shape.transform.p};
    bool first = true;
    for (const ShapePiece& piece : shape.pieces) {
        const b2Vec2 r(piece.radius, piece.radius);
        for (int i = 0; i < piece.count; ++i) {
            const b2Vec2 p = b2Mul(shape.transform, piece.points[static_cast<size_t>(i)]);
            const b2AABB around{p - r, p + r};
            if (first) {
                box = around;
                first = false;
            } else {
                box.Combine(around);
            }
        }
    }
    return box;
}

}  // namespace gb
