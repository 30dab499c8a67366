#include "app/automation/autoplay_fish_strike.h"

#include <cmath>

namespace gb::app {
namespace {

// A tap reaches the game on the frame after it is made.
constexpr float kPressLatencyFrames = 1.0f;
// A seed of its own, derived from the game's, so the hand never takes the game's draws.
constexpr uint64_t kHandSalt = 0x9e3779b97f4a7c15ull;

}  // namespace

StrikeTiming::StrikeTiming(uint64_t seed) : hand_(seed ^ kHandSalt) {
    next_strike();
}

void StrikeTiming::next_strike() {
    forget_bar();
    // The sum of two small draws: mostly near the mark, now and then a few frames off.
    const int half = kMaxErrorFrames / 2;
    error_frames_ = hand_.range_int(-half, half + 1) + hand_.range_int(-half, half + 1);
}

bool StrikeTiming::due(float bar_x, float area_x, float area_width) {
    const std::optional<float> last = last_bar_;
    last_bar_ = bar_x;
    if (!last) return false;
    const float per_frame = bar_x - *last;
    if (std::abs(per_frame) < 1e-4f) return false;  // the bar stands still: nothing to time
    // Frames until the bar crosses the middle; below zero once it has crossed.
    const float to_middle = (area_x + area_width * 0.5f - bar_x) / per_frame;
    const float press_lands = kPressLatencyFrames - static_cast<float>(error_frames_);
    return to_middle <= press_lands && to_middle > press_lands - 1.0f;
}

}  // namespace gb::app
