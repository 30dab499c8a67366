// The reel gauge's hit area shrinking with time: red near the end, the fish lost at nothing.
#include "tests/game/gauge_fixture.h"

namespace gb::game {
namespace {

using GaugeShrink = GaugeFixture;

// The rate is fixed by the opening width: each second takes 1/5.12 of it, about a fifth. The left
// edge stays at 100, so only the right edge moves in.
TEST_F(GaugeShrink, TheAreaShrinksAtItsRateFromTheLeftEdge) {
    Open(EN_KIND_FISH::N001_FUNANGO);  // width 0.6 of the frame, gone in 5.12 s
    const float start = HitArea().size_delta.x;
    Seconds(1.0f);
    EXPECT_NEAR(HitArea().size_delta.x, start - start / 5.12f, 0.01f);
    EXPECT_FLOAT_EQ(HitArea().anchored_position.x, 100.0f);
}

TEST_F(GaugeShrink, ItTurnsRedThenRunsOutAndTheFieldControllerLosesTheFish) {
    Open(EN_KIND_FISH::N020_TATUNORAGON);  // 90 wide, gone in 3 s
    EXPECT_EQ(gauge->m_HitAreaImage->color().r, FishGageController::GAGECOLOR_DEF.r);
    // At 2.6 of the 3 seconds about 12 of the 90 units are left, which is already in the red range
    // but not yet a loss. The next half second passes the end.
    Seconds(2.6f);
    EXPECT_TRUE(gauge->Flag_GageRED);
    EXPECT_EQ(gauge->m_HitAreaImage->color().r, FishGageController::GAGECOLOR_RED.r);
    EXPECT_EQ(field->fishing_ng, 0);
    Seconds(0.5f);
    EXPECT_EQ(field->fishing_ng, 1);
    EXPECT_EQ(gauge->m_HitNum, -1);
    EXPECT_EQ(Shown(), "BAD");
    // The gauge stays at zero width from here on, so a loss reported on each frame would raise the
    // count.
    Seconds(1.0f);
    EXPECT_EQ(field->fishing_ng, 1) << "lost once";
}

TEST_F(GaugeShrink, TheGaugeBoostDoublesTheTimeToRunOut) {
    for (const auto boost : {EN_BOOST::NULL_, EN_BOOST::GAGE}) {
        SetUp();
        field->boost = boost;
        Open(EN_KIND_FISH::N025_KADOU);
        // Width over rate is the time to run out: half the rate turns 50 s into 100 s. The boost
        // also slows the sweep, from 0.8 s to 1.2 s.
        const float seconds = gauge->m_MAXGageWidth / gauge->m_GageWidth_Speed;
        EXPECT_FLOAT_EQ(seconds, boost == EN_BOOST::GAGE ? 100.0f : 50.0f);
        EXPECT_FLOAT_EQ(gauge->m_FishBar_Speed, boost == EN_BOOST::GAGE ? 1.2f : 0.8f);
    }
}

// The two holds differ in what a strike sees: the outside pause also makes the gauge refuse
// strikes.
TEST_F(GaugeShrink, APauseFromOutsideOrATimeScaleOfZeroHoldsTheArea) {
    Open(EN_KIND_FISH::N001_FUNANGO);
    Seconds(0.5f);
    const float width = HitArea().size_delta.x;
    gauge->PUB_Set_Flag_GageUpdStop(true);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(HitArea().size_delta.x, width);
    EXPECT_EQ(Strike(), FishGageController::RESGAGEHIT_STOP);
    gauge->PUB_Set_Flag_GageUpdStop(false);

    // Frames still run at a time scale of zero, so both the shrinking and the bar's tween have to
    // follow scaled time to stand still.
    engine.clock().set_time_scale(0.0f);
    const float bar = Bar().anchored_position.x;
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(HitArea().size_delta.x, width);
    EXPECT_FLOAT_EQ(Bar().anchored_position.x, bar);
    engine.clock().set_time_scale(1.0f);
    Seconds(0.5f);
    EXPECT_LT(HitArea().size_delta.x, width);
}

}  // namespace
}  // namespace gb::game
