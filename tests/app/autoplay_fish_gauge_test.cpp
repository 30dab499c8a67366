// The angler's strike timing against the reel gauge as the game builds it: the bar and the hit
// area are read alike, and a press asked for lands the drawn error from the middle.
#include "app/automation/autoplay_fish_strike.h"
#include "tests/game/gauge_fixture.h"

namespace gb::game {
namespace {

using AnglerOnGauge = GaugeFixture;

TEST_F(AnglerOnGauge, EveryStrikeLandsItsErrorFromTheMiddleAndAWideAreaIsAlwaysHit) {
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        app::StrikeTiming timing(seed);
        ASSERT_FALSE(Open(EN_KIND_FISH::N001_FUNANGO, 60.0f));
        float last_bar = Bar().anchored_position.x, per_frame = 0.0f;
        bool asked = false;
        for (int frame = 0; frame < 200 && !asked; ++frame) {
            engine.run_frame();
            per_frame = Bar().anchored_position.x - last_bar;
            last_bar = Bar().anchored_position.x;
            asked =
                timing.due(Bar().anchored_position.x, HitArea().anchored_position.x, HitArea().size_delta.x);
        }
        ASSERT_TRUE(asked);
        engine.run_frame();  // the tap goes down; its release clicks before the next frame moves the bar
        const float middle = HitArea().anchored_position.x + HitArea().size_delta.x / 2.0f;
        const float frames_from_middle = (Bar().anchored_position.x - middle) / per_frame;
        EXPECT_GE(frames_from_middle, static_cast<float>(timing.error_frames()) - 0.01f);
        EXPECT_LT(frames_from_middle, static_cast<float>(timing.error_frames()) + 1.0f);
        bool miss = false;
        EXPECT_GE(Strike(&miss), 0);
        EXPECT_FALSE(miss);
        gauge->PUB_GageClose();
        Seconds(1.0f);
    }
}

}  // namespace
}  // namespace gb::game
