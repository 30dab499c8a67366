#pragma once
// Splits a simple polygon outline into convex pieces small enough for the distance tests.
#include <vector>

#include "engine/core/math.h"

namespace gb {

// A convex outline of up to eight points stays whole; any other is cut into triangles.
// Duplicate and collinear points are dropped. A self-crossing outline cannot be cut
// cleanly; its uncut rest is covered by a fan of triangles (and ok is set false).
std::vector<std::vector<Vec2>> convex_pieces(const std::vector<Vec2>& outline, bool* ok = nullptr);

}  // namespace gb
