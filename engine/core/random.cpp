#include "engine/core/random.h"

namespace gb {

void Random::reseed(uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
    scripted_ints_.clear();
    scripted_floats_.clear();
}

// The mapping from raw bits is our own, so a seed gives the same draws with any standard library.
int Random::range_int(int min, int max) {
    if (!scripted_ints_.empty()) {
        int value = scripted_ints_.front();
        scripted_ints_.pop_front();
        return value;
    }
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(engine_() % span));
}

float Random::range_float(float min, float max) {
    if (!scripted_floats_.empty()) {
        float value = scripted_floats_.front();
        scripted_floats_.pop_front();
        return value;
    }
    // 24 bits of the draw, over 2^24 - 1 so that both ends can come up.
    const double unit = static_cast<double>(engine_() >> 40) / static_cast<double>((1u << 24) - 1);
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

}  // namespace gb
