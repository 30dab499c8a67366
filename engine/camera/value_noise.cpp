/*
 * Hashes the two whole points around t into values and blends between them, so nothing is stored
 * between calls.
 */
#include "engine/camera/value_noise.h"

#include <cmath>

namespace gb {
namespace {

// An integer mix with good avalanche, so neighbouring lattice points look unrelated.
uint32_t mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

float lattice_value(uint32_t seed, int64_t point) {
    const auto low = static_cast<uint32_t>(point);
    const auto high = static_cast<uint32_t>(static_cast<uint64_t>(point) >> 32);
    const uint32_t bits = mix(seed ^ mix(low ^ mix(high + 0x9e3779b9u)));
    // Maps 0 to -1 and the largest 32-bit value to 1.
    return static_cast<float>(bits) / 2147483647.5f - 1.0f;
}

}  // namespace

float value_noise(uint32_t seed, float t) {
    const float floor_t = std::floor(t);
    const auto point = static_cast<int64_t>(floor_t);
    const float f = t - floor_t;
    // The curve is flat at both ends, so the noise has no kinks at whole t; f = 0.25 gives
    // 0.15625.
    const float eased = f * f * (3.0f - 2.0f * f);
    const float a = lattice_value(seed, point);
    const float b = lattice_value(seed, point + 1);
    return a + (b - a) * eased;
}

}  // namespace gb
