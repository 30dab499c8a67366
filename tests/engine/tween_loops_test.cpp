/*
 * Plays looping tweens from a table of loop types and counts, checking the position at fixed
 * frames and the frame of completion. Frames count from the moment the tween is made, and one 0.1
 * s cycle takes five frames of 0.02 s.
 */
#include <gtest/gtest.h>

#include "tests/engine/tween_fixture.h"

namespace gb {
namespace {

using test::TweenFixture;
using TweenLoops = TweenFixture;

// A linear 0.1 s tween from 0 to 1, sampled at frames 3, 8, 10 and 13 (0.06 s to 0.26 s).
struct LoopCase {
    LoopType type;
    int loops;
    // For Yoyo, frame 8 is 0.16 s, which is 0.06 s into the way back: 1 - 0.6 = 0.4. At frame 10 a
    // finished Restart holds 1, while an endless one has already wrapped to 0.
    float at_3, at_8, at_10, at_13;
    int completion_frame;  // 0: never
};

TEST_F(TweenLoops, CyclesRestartOrGoBackAndCompleteOnceAtTheirFinalPosition) {
    const LoopCase cases[] = {
        {LoopType::Restart, 2, 0.6f, 0.6f, 1.0f, 1.0f, 10},
        {LoopType::Yoyo, 2, 0.6f, 0.4f, 0.0f, 0.0f, 10},
        {LoopType::Yoyo, 3, 0.6f, 0.4f, 0.0f, 0.6f, 15},
        {LoopType::Restart, kEndless, 0.6f, 0.6f, 0.0f, 0.6f, 0},
        {LoopType::Yoyo, kEndless, 0.6f, 0.4f, 0.0f, 0.6f, 0},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << ", loops " << c.loops);
        object.set_local_position({});
        int completions = 0;
        int64_t completed_at = 0;
        auto handle = tweens.local_move_x(object, 1.0f, 0.1f).ease(Ease::Linear).loops(c.loops, c.type);
        handle.on_complete([&] {
            ++completions;
            completed_at = engine.clock().frame();
        });
        const int64_t first = engine.clock().frame();
        engine.run_frames(3);
        EXPECT_NEAR(x(), c.at_3, 1e-5f);
        engine.run_frames(5);
        EXPECT_NEAR(x(), c.at_8, 1e-5f);
        engine.run_frames(2);
        EXPECT_NEAR(x(), c.at_10, 1e-5f);
        engine.run_frames(3);
        EXPECT_NEAR(x(), c.at_13, 1e-5f);
        // Runs far past the latest completion, frame 15, so a repeated callback would be counted.
        engine.run_frames(100);
        EXPECT_EQ(completions, c.completion_frame == 0 ? 0 : 1);
        if (c.completion_frame != 0) {
            EXPECT_EQ(completed_at - first, c.completion_frame);
        }
        EXPECT_EQ(handle.alive(), c.completion_frame == 0);
        // An endless tween is still running and its callback refers to this iteration's locals, so
        // it must end before the next case.
        handle.kill();
    }
}

TEST_F(TweenLoops, ZeroLoopsPlaysOnce) {
    int completions = 0;
    tweens.local_move_x(object, 1.0f, 0.1f).loops(0).on_complete([&] { ++completions; });
    engine.run_frames(5);
    EXPECT_EQ(x(), 1.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace gb
