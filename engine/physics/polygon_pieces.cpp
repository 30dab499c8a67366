/*
 * Cleans an outline, then keeps it whole or clips triangles off it. clean_ring makes the winding
 * counter-clockwise, and the later tests rely on that: a positive cross product is a left turn, a
 * negative one a dent. convex_pieces works on its own copy of the ring, which loses one corner for
 * each triangle cut.
 */
#include "engine/physics/polygon_pieces.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_settings.h>

namespace gb {
namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for a counter-clockwise ring. The square (0,0), (1,0), (1,1), (0,1) adds
// 0 + 1 + 1 + 0 = 2, so its area is 1.
float signed_area(const std::vector<Vec2>& ring) {
    float twice = 0.0f;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 a = ring[i];
        const Vec2 b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// Cross products below this count as collinear; scaled to the outline's size.
float collinear_tolerance(const std::vector<Vec2>& ring) {
    float extent = 0.0f;
    for (Vec2 p : ring)
        extent = std::max({extent, std::abs(p.x - ring[0].x), std::abs(p.y - ring[0].y)});
    // A ring reaching 100 units from its first point gets 1e-6 × 10000 = 0.01.
    return 1e-6f * std::max(extent * extent, 1e-6f);
}

// Counter-clockwise, without repeated or collinear points.
std::vector<Vec2> clean_ring(const std::vector<Vec2>& outline) {
    std::vector<Vec2> ring;
    for (Vec2 p : outline) {
        if (ring.empty() || (p - ring.back()).length() > 0.0f) ring.push_back(p);
    }
    while (ring.size() > 1 && ring.front() == ring.back())
        ring.pop_back();
    if (ring.size() < 3) return ring;
    const float tolerance = collinear_tolerance(ring);
    for (size_t i = 0; ring.size() >= 3 && i < ring.size();) {
        const Vec2 prev = ring[(i + ring.size() - 1) % ring.size()];
        const Vec2 next = ring[(i + 1) % ring.size()];
        if (std::abs(cross(prev, ring[i], next)) <= tolerance) {
            // The index stays put after an erase, because the next point has moved into this slot.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (signed_area(ring) < 0.0f) std::reverse(ring.begin(), ring.end());
    return ring;
}

bool is_convex(const std::vector<Vec2>& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec2 prev = ring[(i + ring.size() - 1) % ring.size()];
        if (cross(prev, ring[i], ring[(i + 1) % ring.size()]) < 0.0f) return false;
    }
    return true;
}

// Points on an edge count as inside; a, b and c must run counter-clockwise.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0.0f && cross(b, c, p) >= 0.0f && cross(c, a, p) >= 0.0f;
}

bool is_ear(const std::vector<Vec2>& ring, size_t i) {
    const size_t n = ring.size();
    const Vec2 a = ring[(i + n - 1) % n];
    const Vec2 b = ring[i];
    const Vec2 c = ring[(i + 1) % n];
    if (cross(a, b, c) <= 0.0f) return false;
    for (size_t j = 0; j < n; ++j) {
        const Vec2 p = ring[j];
        if (p == a || p == b || p == c) continue;
        if (inside_triangle(p, a, b, c)) return false;
    }
    return true;
}

}  // namespace

std::vector<std::vector<Vec2>> convex_pieces(const std::vector<Vec2>& outline, bool* ok) {
    if (ok) *ok = true;
    std::vector<Vec2> ring = clean_ring(outline);
    if (ring.empty()) return {};
    // One or two points are left when the outline collapses to a point or a line; ok stays true.
    if (ring.size() < 3) return {ring};
    if (ring.size() <= b2_maxPolygonVertices && is_convex(ring)) return {ring};

    std::vector<std::vector<Vec2>> pieces;
    // Each pass removes one corner, so n points give n - 2 triangles: an L of six points is cut
    // three times, and its last three points make the fourth.
    while (ring.size() > 3) {
        size_t ear = 0;
        while (ear < ring.size() && !is_ear(ring, ear))
            ++ear;
        if (ear == ring.size()) break;
        const size_t n = ring.size();
        pieces.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (ring.size() == 3) {
        pieces.push_back(ring);
        return pieces;
    }
    if (ok) *ok = false;
    for (size_t i = 1; i + 1 < ring.size(); ++i)
        pieces.push_back({ring[0], ring[i], ring[i + 1]});
    return pieces;
}

}  // namespace gb
