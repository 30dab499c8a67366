#pragma once
// The one seeded random generator. Every draw of the game goes through it, so a
// seed replays a game exactly. Tests may queue the results of the next draws.
#include <cstdint>
#include <deque>
#include <random>

namespace gb {

class Random {
public:
    explicit Random(uint64_t seed = 1) { reseed(seed); }

    void reseed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // An integer from min up to, but excluding, max; min when the range is empty.
    int range_int(int min, int max);
    // A float from min to max, both ends included.
    float range_float(float min, float max);

    // The next draws return these values, in order, instead of drawing.
    void script_ints(std::initializer_list<int> values) {
        scripted_ints_.insert(scripted_ints_.end(), values);
    }
    void script_floats(std::initializer_list<float> values) {
        scripted_floats_.insert(scripted_floats_.end(), values);
    }

private:
    uint64_t seed_ = 1;
    std::mt19937_64 engine_;
    std::deque<int> scripted_ints_;
    std::deque<float> scripted_floats_;
};

}  // namespace gb
