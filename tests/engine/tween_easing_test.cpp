/*
 * Checks each easing curve at both ends, at two points between them and outside the range.
 */
#include <gtest/gtest.h>

#include "engine/tween/easing.h"

namespace gb {
namespace {

struct EaseCase {
    Ease curve;
    float quarter;
    float half;
};

TEST(TweenEasing, CurvesHaveTheirShapeAndPinBothEnds) {
    // The Out curves mirror the In curves: OutQuad at a quarter is 1 - 0.75^2 = 0.4375. InOutSine
    // there is (1 - cos(pi / 4)) / 2, about 0.1464.
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.5f},         {Ease::InQuad, 0.0625f, 0.25f},
        {Ease::OutQuad, 0.4375f, 0.75f},     {Ease::InCubic, 0.015625f, 0.125f},
        {Ease::OutCubic, 0.578125f, 0.875f}, {Ease::InOutSine, 0.14644661f, 0.5f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.curve));
        // The ends are compared exactly, so rounding may not leave a finished tween just short of
        // its goal.
        EXPECT_EQ(ease(c.curve, 0.0f), 0.0f);
        EXPECT_EQ(ease(c.curve, 1.0f), 1.0f);
        EXPECT_NEAR(ease(c.curve, 0.25f), c.quarter, 1e-6f);
        EXPECT_NEAR(ease(c.curve, 0.5f), c.half, 1e-6f);
        // Out of range is clamped rather than extrapolated.
        EXPECT_EQ(ease(c.curve, -0.5f), 0.0f);
        EXPECT_EQ(ease(c.curve, 1.5f), 1.0f);
    }
}

}  // namespace
}  // namespace gb
