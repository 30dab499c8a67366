/*
 * Keeps a group's alpha within 0..1; NaN fails the comparison and becomes 0.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

namespace gb {

void CanvasGroup::set_alpha(float alpha) {
    alpha_ = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f;
}

}  // namespace gb
