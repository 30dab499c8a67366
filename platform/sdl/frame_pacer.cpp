/*
 * Keeps the balance of real time against game frames in owed_, starting from reset.
 */
#include "platform/sdl/frame_pacer.h"

#include <algorithm>

namespace gb::sdl {

void FramePacer::reset(int64_t now) {
    last_ = now;
    owed_ = 0;
}

void FramePacer::take_time(int64_t now) {
    owed_ += std::max<int64_t>(0, now - last_);
    last_ = now;
    owed_ = std::min(owed_, kMaxCatchUpFrames * kFrameMicros);
}

bool FramePacer::frame_done(int64_t now) {
    take_time(now);
    owed_ -= kFrameMicros;
    // With 50000 owed, one frame leaves 30000, so another runs unshown; the next leaves 10000 and
    // is shown.
    return owed_ < kFrameMicros;
}

int64_t FramePacer::wait_after_show(int64_t now) {
    take_time(now);
    return owed_ < 0 ? -owed_ : 0;
}

}  // namespace gb::sdl
