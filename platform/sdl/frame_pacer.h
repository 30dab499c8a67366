#pragma once
// Keeps the game's fixed 0.02 s frames to real time whatever the display does: real time
// goes into an accumulator, every game frame takes 0.02 s out. Behind, frames run without
// being shown until the game catches up (at most a few frames' worth: a long stall is
// dropped, not replayed in a burst); ahead, the loop waits for the next frame to be due.
// Times are microseconds of a monotonic clock the caller reads.
#include <cstdint>

namespace gb::sdl {

class FramePacer {
public:
    static constexpr int64_t kFrameMicros = 20000;
    static constexpr int kMaxCatchUpFrames = 5;

    // The first frame starts now.
    void reset(int64_t now);
    // A game frame has run: true when it should be shown, false when the game is behind
    // and should run the next frame at once.
    bool frame_done(int64_t now);
    // After showing: how long to wait before the next frame is due (0 when it is due).
    int64_t wait_after_show(int64_t now);

private:
    void take_time(int64_t now);

    int64_t last_ = 0;
    int64_t owed_ = 0;  // real time not yet matched by game frames; negative while ahead
};

}  // namespace gb::sdl
