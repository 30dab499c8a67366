/*
 * Runs position, rotation, scale, rect and path tweens through the shared fixture and compares the
 * object with values worked out by hand. The tests start tweens through `tweens`, advance the
 * engine by a known time and then read the object. A frame lasts 0.02 s, so 0.2 s is ten frames.
 * End values are mostly compared exactly, because a tween has to land on its target and not just
 * near it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "tests/engine/tween_fixture.h"

namespace gb {
namespace {

using test::TweenFixture;
using TweenKinds = TweenFixture;

// For positions that pass through a parent's offset and scale, where rounding may keep the result
// from being bit-equal.
void expect_near(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TweenKinds, ARotationTo1080SpinsThreeFullTurnsEveryTimeItIsStarted) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        tweens.local_rotate(object, 1080.0f, 0.5f).ease(Ease::Linear);
        engine.run_seconds(0.26);  // 13 frames: 0.52 of the way
        // 0.52 * 1080 = 561.6. The second run gives the same only because it starts from the
        // wrapped angle 0; starting from the stored 1080 would leave nothing to turn.
        EXPECT_NEAR(object.transform().local_rotation, 561.6f, 1e-3f);
        engine.run_seconds(0.24);
        EXPECT_EQ(object.transform().local_rotation, 1080.0f);
        // The transform keeps the full 1080, while this accessor reports the angle without its
        // whole turns.
        EXPECT_EQ(object.local_rotation(), 0.0f);
    }
}

TEST_F(TweenKinds, WorldMovesLandInWorldSpaceAndLocalMovesInTheParents) {
    Object& parent = engine.create_object("Parent");
    parent.set_local_position({10.0f, 0.0f, 0.0f});
    parent.set_local_scale({2.0f, 2.0f, 1.0f});
    object.set_parent(&parent);
    tweens.move(object, {20.0f, 4.0f, 0.0f}, 0.2f);
    engine.run_seconds(0.2);
    expect_near(object.position(), {20.0f, 4.0f, 0.0f});
    // The parent's offset and scale are undone: (20 - 10) / 2 = 5 and (4 - 0) / 2 = 2.
    expect_near(object.local_position(), {5.0f, 2.0f, 0.0f});
    tweens.local_move(object, {1.0f, 1.0f, 0.0f}, 0.2f);
    engine.run_seconds(0.2);
    EXPECT_EQ(object.local_position(), (Vec3{1.0f, 1.0f, 0.0f}));
}

TEST_F(TweenKinds, SingleAxisTweensLeaveTheOtherAxesToTheirOwnTweens) {
    object.set_local_position({1.0f, 2.0f, 3.0f});
    RectTransform& rect = object.make_rect();
    rect.anchored_position = {5.0f, 6.0f};
    tweens.local_move_x(object, 10.0f, 0.2f);
    tweens.local_move_z(object, 30.0f, 0.4f);
    tweens.scale_x(object, -2.0f, 0.2f);
    tweens.scale_y(object, 0.0f, 0.4f);
    tweens.anchor_move_x(object, 50.0f, 0.2f);
    tweens.anchor_move_y(object, 60.0f, 0.4f);
    // The 0.2 s tweens are finished here and the 0.4 s ones are under way, so a tween that wrote
    // the whole vector would disturb its partner's axis. Position y has no tween and must keep its
    // 2.
    engine.run_seconds(0.2);
    EXPECT_EQ(object.local_position().x, 10.0f);
    EXPECT_EQ(object.local_position().y, 2.0f);
    EXPECT_GT(object.local_position().z, 3.0f);
    EXPECT_EQ(object.local_scale().x, -2.0f);
    EXPECT_LT(object.local_scale().y, 1.0f);
    EXPECT_EQ(rect.anchored_position.x, 50.0f);
    EXPECT_GT(rect.anchored_position.y, 6.0f);
    engine.run_seconds(0.2);
    EXPECT_EQ(object.local_position(), (Vec3{10.0f, 2.0f, 30.0f}));
    EXPECT_EQ(object.local_scale(), (Vec3{-2.0f, 0.0f, 1.0f}));
    EXPECT_EQ(rect.anchored_position, (Vec2{50.0f, 60.0f}));
}

TEST_F(TweenKinds, RectTweensMoveTheAnchoredPositionAbsoluteOrByAnOffsetAndThePivot) {
    RectTransform& rect = object.make_rect();
    rect.anchored_position = {100.0f, 0.0f};
    // The offset counts from where the rect stands when each slide starts.
    tweens.anchor_move_x(object, 230.0f, 0.3f).relative();
    // Made together with the first slide, but its start is read after the delay: 330 + 230 = 560.
    // Reading it now would give 100 + 230 = 330 again.
    tweens.anchor_move_x(object, 230.0f, 0.3f).relative().delay(0.5f);
    engine.run_seconds(0.3);
    EXPECT_EQ(rect.anchored_position.x, 330.0f);
    engine.run_seconds(0.6);
    EXPECT_EQ(rect.anchored_position.x, 560.0f);
    tweens.anchor_move(object, {-1.0f, -2.0f}, 0.1f);
    tweens.pivot(object, {0.0f, 1.0f}, 0.1f);
    engine.run_seconds(0.1);
    EXPECT_EQ(rect.anchored_position, (Vec2{-1.0f, -2.0f}));
    EXPECT_EQ(rect.pivot, (Vec2{0.0f, 1.0f}));
}

TEST_F(TweenKinds, RectTweensOfAnObjectWithoutARectAreRefusedWithAWarning) {
    int warnings = 0;
    // The old sink has to go back before `warnings`, which the lambda captures by reference,
    // leaves scope.
    auto previous =
        log::set_sink([&](log::Level level, std::string_view) { warnings += level == log::Level::Warning; });
    // A refused tween still returns a handle that accepts chained calls, here a delay, and reports
    // itself as not alive.
    EXPECT_FALSE(tweens.anchor_move(object, {1.0f, 1.0f}, 0.1f).delay(0.1f).alive());
    EXPECT_FALSE(tweens.anchor_move_y(object, 1.0f, 0.1f).alive());
    EXPECT_FALSE(tweens.pivot(object, {1.0f, 1.0f}, 0.1f).alive());
    log::set_sink(previous);
    engine.run_seconds(0.2);
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(object.rect(), nullptr);
}

TEST_F(TweenKinds, APathPassesThroughItsPointsAtEvenSpeedAndEndsOnTheLast) {
    const Vec3 middle{4.0f, 3.0f, 1.0f};
    const Vec3 goal{8.0f, 0.0f, 2.0f};
    tweens.path(object, {middle, goal}, 1.0f).ease(Ease::Linear);
    float closest = 1e9f;
    float shortest_step = 1e9f;
    float longest_step = 0.0f;
    Vec3 previous = object.position();
    for (int frame = 0; frame < 50; ++frame) {
        engine.run_frame();
        const Vec3 here = object.position();
        const Vec3 to_middle = here - middle;
        closest = std::min(closest, std::hypot(to_middle.x, to_middle.y, to_middle.z));
        const Vec3 step = here - previous;
        const float length = std::hypot(step.x, step.y, step.z);
        shortest_step = std::min(shortest_step, length);
        longest_step = std::max(longest_step, length);
        previous = here;
    }
    // From the origin each straight leg is sqrt(16 + 9 + 1), about 5.1 long, so 50 frames advance
    // roughly 0.2 each and some sample falls well within 0.2 of the middle point.
    EXPECT_LT(closest, 0.2f);
    // At even speed the ratio is close to 1; the margin allows for steps being measured as
    // straight chords across a curve.
    EXPECT_LT(longest_step / shortest_step, 1.2f);
    EXPECT_EQ(object.position(), goal);
}

}  // namespace
}  // namespace gb
