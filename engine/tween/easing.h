#pragma once
// The easing curves tweens may name. A tween that names none eases out-quad.
namespace gb {

enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, InOutSine };

// Eased progress for linear progress t; 0 and 1 map exactly to 0 and 1, t outside [0, 1] is clamped.
float ease(Ease curve, float t);

}  // namespace gb
