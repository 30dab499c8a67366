#include <gtest/gtest.h>

#include <set>

#include "app/automation/autoplay_fish_strike.h"

namespace gb {
namespace {

using app::StrikeTiming;

// Feeds a bar moving `per_frame` from `start` until the timing asks for a strike; the frame
// after the ask (when the game takes the press) as a number of frames from the bar's
// crossing of the area's middle. Nothing when it never asks. The bar starts further off than the
// earliest a hand strikes, as it does when a gauge opens.
std::optional<float> strike_after_crossing(StrikeTiming& timing, float start, float per_frame, float area_x,
                                           float area_width) {
    const float crossing = (area_x + area_width / 2.0f - start) / per_frame;
    for (int frame = 0; frame < 200; ++frame) {
        if (timing.due(start + per_frame * static_cast<float>(frame), area_x, area_width))
            return static_cast<float>(frame + 1) - crossing;
    }
    return std::nullopt;
}

TEST(StrikeTiming, PressesLandTheDrawnErrorAfterTheBarCrossesTheMiddleEitherWay) {
    struct Case {
        float start, per_frame, area_x, area_width;
    };
    const Case cases[] = {
        {0.0f, 9.5f, 300.0f, 120.0f}, {700.0f, -12.25f, 100.0f, 40.0f}, {-200.0f, 20.0f, 25.0f, 8.0f}};
    for (const Case& c : cases) {
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            StrikeTiming timing(seed);
            const int error = timing.error_frames();
            const std::optional<float> landed =
                strike_after_crossing(timing, c.start, c.per_frame, c.area_x, c.area_width);
            ASSERT_TRUE(landed) << "seed " << seed;
            EXPECT_GE(*landed, static_cast<float>(error) - 1e-3f) << "seed " << seed;
            EXPECT_LT(*landed, static_cast<float>(error) + 1.0f) << "seed " << seed;
        }
    }
}

TEST(StrikeTiming, ErrorsStayWithinAFewFramesVaryAndReplayWithTheSeed) {
    StrikeTiming timing(7), again(7), other(8);
    std::set<int> seen;
    bool differs = false;
    for (int strike = 0; strike < 200; ++strike) {
        const int error = timing.error_frames();
        EXPECT_LE(std::abs(error), StrikeTiming::kMaxErrorFrames);
        EXPECT_EQ(error, again.error_frames());
        differs = differs || error != other.error_frames();
        seen.insert(error);
        timing.next_strike();
        again.next_strike();
        other.next_strike();
    }
    EXPECT_GE(seen.size(), 5u);
    EXPECT_TRUE(seen.count(0));
    EXPECT_TRUE(differs);
}

TEST(StrikeTiming, AStillBarIsNeverStruck) {
    StrikeTiming timing(3);
    for (int frame = 0; frame < 50; ++frame)
        EXPECT_FALSE(timing.due(50.0f, 40.0f, 20.0f));
}

}  // namespace
}  // namespace gb
