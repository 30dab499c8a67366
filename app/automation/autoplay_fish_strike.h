#pragma once
// When the angler strikes on the reel gauge: as the bar crosses the middle of the hit area,
// give or take a hand's error of a few frames, drawn afresh for every strike from a
// generator of its own, so the game's own draws stay as they would be without it.
#include <cstdint>
#include <optional>

#include "engine/core/random.h"

namespace gb::app {

class StrikeTiming {
public:
    static constexpr int kMaxErrorFrames = 4;

    explicit StrikeTiming(uint64_t seed);

    // Draws the error of the next strike and forgets the bar.
    void next_strike();
    // Forgets the bar, which stopped or is not on screen: its speed is measured anew.
    void forget_bar() { last_bar_.reset(); }
    // Observes the gauge after a frame; true when a press made now, which the game takes a
    // frame later, lands `error` frames from the bar's crossing of the middle of the hit area.
    bool due(float bar_x, float area_x, float area_width);
    int error_frames() const { return error_frames_; }

private:
    Random hand_;
    int error_frames_ = 0;
    std::optional<float> last_bar_;
};

}  // namespace gb::app
