/*
 * Pins down when tweens start, move and complete on an engine that advances 0.02 s per frame. The
 * tests run up to the frame before an expected event, check that nothing has happened, then run
 * one more. This catches both early and late completion. The clock's time scale is changed to
 * separate scaled tweens from unscaled ones.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/tween_fixture.h"

namespace gb {
namespace {

using test::TweenFixture;
using TweenTiming = TweenFixture;

TEST_F(TweenTiming, LandsExactlyOnTheEndAtTheFrameWhereElapsedReachesTheDuration) {
    struct Case {
        float duration;
        int frames;  // first frame whose elapsed time reaches the duration
    };
    // Durations such as 0.7 are whole numbers of frames (35 * 0.02), where rounding in the summed
    // time could shift the end by a frame. 0.05 is not, and ends in frame 3 at 0.06 s.
    const Case cases[] = {{0.0f, 1}, {0.02f, 1}, {0.05f, 3}, {0.1f, 5}, {0.7f, 35}, {1.3f, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        object.set_local_position({0.3f, 0.0f, 0.0f});
        int completions = 0;
        tweens.local_move_x(object, 0.7f, c.duration).ease(Ease::InOutSine).on_complete([&] {
            ++completions;
        });
        engine.run_frames(c.frames - 1);
        EXPECT_EQ(completions, 0);
        if (c.frames > 1) {
            EXPECT_NE(x(), 0.7f);
        }
        engine.run_frame();
        // An exact match, although start plus eased difference may round to a neighbour of 0.7.
        EXPECT_EQ(x(), 0.7f);
        EXPECT_EQ(completions, 1);
        engine.run_frames(10);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tweens.alive_count(), 0u);
    }
}

TEST_F(TweenTiming, StartValueIsTakenWhenTheDelayEndsNotWhenTheTweenIsMade) {
    tweens.local_move_x(object, 10.0f, 1.0f).delay(0.2f).ease(Ease::Linear);
    engine.run_frames(5);
    EXPECT_EQ(x(), 0.0f);  // still waiting
    object.set_local_position({6.0f, 0.0f, 0.0f});
    engine.run_frames(30);  // 0.1 s more of delay, then 0.5 s of running
    // Half of the way from 6 to 10 is 8. A start taken at creation would give 5.
    EXPECT_NEAR(x(), 8.0f, 1e-4f);
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
    Object& other = engine.create_object("Other");
    tweens.local_move_x(object, 4.0f, 1.0f);
    tweens.local_move_x(other, 4.0f, 1.0f).ease(Ease::Linear);
    engine.run_seconds(0.5);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, and 0.75 * 4 = 3.
    EXPECT_NEAR(x(), 3.0f, 1e-5f);
    EXPECT_NEAR(other.local_position().x, 2.0f, 1e-5f);
}

TEST_F(TweenTiming, AtTimeScaleZeroScaledTweensStandAndUnscaledOnesAndTheirDelaysRun) {
    Object& real_time = engine.create_object("RealTime");
    int scaled_done = 0;
    int unscaled_done = 0;
    tweens.local_move_x(object, 1.0f, 0.2f).on_complete([&] { ++scaled_done; });
    tweens.local_move_x(real_time, 1.0f, 0.2f).delay(0.2f).unscaled().on_complete([&] { ++unscaled_done; });
    engine.clock().set_time_scale(0.0f);
    engine.run_seconds(0.2);
    EXPECT_EQ(real_time.local_position().x, 0.0f);  // the delay has just ended
    engine.run_seconds(0.2);
    EXPECT_EQ(real_time.local_position().x, 1.0f);
    EXPECT_EQ(unscaled_done, 1);
    engine.run_seconds(5.0);
    EXPECT_EQ(x(), 0.0f);
    EXPECT_EQ(scaled_done, 0);
    engine.clock().set_time_scale(0.5f);
    // At half speed 0.38 s adds only 0.19 s to the tween, and the next frame brings it to 0.2 s.
    // The 5 s at scale 0 must not have counted.
    engine.run_seconds(0.38);
    EXPECT_EQ(scaled_done, 0);
    engine.run_frame();
    EXPECT_EQ(x(), 1.0f);
    EXPECT_EQ(scaled_done, 1);
}

TEST_F(TweenTiming, BadTimesAreTreatedAsZero) {
    int completions = 0;
    // NaN compares false with every number, so a delay left as NaN could break the test for its
    // end. With both times zero the tween finishes in its first frame.
    tweens.local_move_x(object, 2.0f, -1.0f).delay(std::numeric_limits<float>::quiet_NaN()).on_complete([&] {
        ++completions;
    });
    engine.run_frame();
    EXPECT_EQ(x(), 2.0f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace gb
