/*
 * Keeps the point list of a line within bounds: writes outside it change nothing, and reads
 * outside it give a default point.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace gb {

void LineRenderer::set_point_count(int count) {
    // Shrinking drops points from the end; growing keeps the existing ones.
    points_.resize(count < 0 ? 0u : static_cast<size_t>(count));
}

void LineRenderer::set_point(int index, Vec3 point) {
    if (index < 0 || index >= point_count()) {
        log::warning("line of " + object().name() + " has no point " + std::to_string(index));
        return;
    }
    points_[static_cast<size_t>(index)] = point;
}

Vec3 LineRenderer::point(int index) const {
    if (index < 0 || index >= point_count()) return {};
    return points_[static_cast<size_t>(index)];
}

}  // namespace gb
