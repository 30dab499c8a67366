#pragma once
// Smooth, repeatable 1D noise for camera shake: a random value in [-1, 1] at every
// whole number of t, eased in between. The same seed and t always give the same value.
#include <cstdint>

namespace gb {

float value_noise(uint32_t seed, float t);

}  // namespace gb
