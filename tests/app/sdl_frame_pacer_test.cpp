#include <gtest/gtest.h>

#include <cstdint>

#include "platform/sdl/frame_pacer.h"

namespace gb {
namespace {

using sdl::FramePacer;

// Runs the loop the windowed front end runs for `seconds` of a fake clock (microseconds),
// where running a game frame costs `frame_cost` and showing one `show_cost` (a display
// waiting for vsync); counts game frames and shown frames.
struct LoopCount {
    int frames = 0;
    int shown = 0;
};
LoopCount run(int64_t seconds, int64_t frame_cost, int64_t show_cost) {
    FramePacer pacer;
    int64_t now = 0;
    pacer.reset(now);
    LoopCount r;
    while (now < seconds * 1'000'000) {
        now += frame_cost;
        ++r.frames;
        if (!pacer.frame_done(now)) continue;
        now += show_cost;
        ++r.shown;
        now += pacer.wait_after_show(now);
    }
    return r;
}

TEST(SdlFramePacer, FiftyGameFramesASecondWhateverTheDisplayDoes) {
    struct Case {
        const char* display;
        int64_t show_cost;
        int min_shown, max_shown;
    };
    const Case cases[] = {
        {"144 Hz", 6944, 500, 500},  // faster than the game: every frame shown once, then a wait
        {"60 Hz", 16667, 500, 500},
        {"30 Hz", 33333, 280, 300},  // slower: shown at the display's pace, the rest run unseen
        {"no vsync", 0, 500, 500},
    };
    for (const Case& c : cases) {
        const LoopCount r = run(10, 1000, c.show_cost);
        EXPECT_NEAR(r.frames, 500, 2) << c.display;
        EXPECT_GE(r.shown, c.min_shown) << c.display;
        EXPECT_LE(r.shown, c.max_shown + 2) << c.display;
    }
}

TEST(SdlFramePacer, ALongStallIsDroppedRatherThanReplayed) {
    FramePacer pacer;
    pacer.reset(0);
    // The window was dragged for two seconds: at most the catch-up cap runs unseen.
    int unseen = 0;
    const int64_t now = 2'000'000;
    while (!pacer.frame_done(now))
        ++unseen;
    EXPECT_EQ(unseen, FramePacer::kMaxCatchUpFrames - 1);
    EXPECT_EQ(pacer.wait_after_show(now), 0);
    // Back to normal: the next frame is due a frame later.
    EXPECT_TRUE(pacer.frame_done(now));
    EXPECT_EQ(pacer.wait_after_show(now), FramePacer::kFrameMicros);
}

}  // namespace
}  // namespace gb
