#include "engine/tween/easing.h"

#include <cmath>
#include <numbers>

namespace gb {

float ease(Ease curve, float t) {
    // The ends are pinned so that a tween lands exactly on its start and end values.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float rest = 1.0f - t;
    switch (curve) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - rest * rest;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - rest * rest * rest;
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(std::numbers::pi_v<float> * t));
    }
    return t;
}

}  // namespace gb
