// Strikes on the reel gauge: on or off the hit area, hearts falling, landing and losing.
#include "tests/game/gauge_fixture.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

using GaugeStrike = GaugeFixture;

// The opening returns false while there are hearts left to strike. The gauge object is active at
// once and only its alpha starts at zero, so the fade has something to show.
TEST_F(GaugeStrike, OpeningShowsTheFishsHeartsAndFadesTheGaugeIn) {
    EXPECT_FALSE(gauge->m_Gage->active_self());
    EXPECT_FALSE(Open(EN_KIND_FISH::N002_NAMAZGAS));  // 3 hearts
    EXPECT_EQ(gauge->m_HitNum, 3);
    EXPECT_EQ(FullHearts(), 3);
    // The gauge has more heart objects than this fish needs; index 3 is the first one past its 3
    // hearts.
    EXPECT_FALSE(gauge->m_Hearts[3]->active_self());
    EXPECT_EQ(Shown(), "HIT!");
    EXPECT_TRUE(gauge->m_HitEffect->active_self());
    EXPECT_FLOAT_EQ(HitArea().size_delta.x, W * 0.5f);
    EXPECT_FLOAT_EQ(HitArea().anchored_position.x, 100.0f);
    EXPECT_FLOAT_EQ(HitArea().size_delta.y, FishGageController::GAGE_HEIGHT);
    EXPECT_TRUE(gauge->m_Gage->active_self());
    EXPECT_FLOAT_EQ(gauge->m_GageCanvas->alpha(), 0.0f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(gauge->m_GageCanvas->alpha(), 1.0f);
}

// Both edges belong to the area: offsets 0 and 1 are good, and a hundredth of the width beyond
// either one is a miss.
TEST_F(GaugeStrike, TheBarOnTheHitAreaIsGoodAndOffItIsAMiss) {
    struct Case {
        float offset;  // of the bar from the hit area's left edge, in widths
        bool good;
    };
    for (const Case c :
         {Case{0.0f, true}, Case{0.5f, true}, Case{1.0f, true}, Case{-0.01f, false}, Case{1.01f, false}}) {
        // Each case needs a gauge of its own, since the strike before has paused or ended the last
        // one.
        SetUp();
        Open(EN_KIND_FISH::N002_NAMAZGAS);
        BarAt(HitArea().anchored_position.x + c.offset * HitArea().size_delta.x);
        EXPECT_EQ(Strike(), c.good ? 2 : FishGageController::RESGAGEHIT_NG) << c.offset;
        EXPECT_EQ(Shown(), c.good ? "GOOD" : "BAD") << c.offset;
    }
}

// Here the bar is left to its own tween, unlike in the tests that hold it in place.
TEST_F(GaugeStrike, TheSweepingBarPassesThroughTheHitAreaAndOut) {
    // The second value is for the new area drawn after the good strike. The fixture's Open scripts
    // just one, so the gauge is opened directly.
    engine.random().script_floats({2.0f, 2.0f});    // both areas start where the bar does
    gauge->PUB_GageOpen(EN_KIND_FISH::N025_KADOU);  // 2 hearts, 30 wide, 0.8 s a sweep
    Frames(1);
    EXPECT_EQ(Strike(), 1);
    WaitUnpaused();  // the bar starts its sweep again
    // Half of the 0.8 s sweep carries the bar well past an area only 30 wide that begins at its
    // start.
    Seconds(0.4f);
    EXPECT_GT(Bar().anchored_position.x, HitArea().anchored_position.x + HitArea().size_delta.x);
    EXPECT_EQ(Strike(), FishGageController::RESGAGEHIT_NG);
}

// Follows the count 3, 2, 1, 0. Each good strike pauses the gauge and then brings a new area, so
// the test waits before it strikes again and reads the area's position afresh.
TEST_F(GaugeStrike, GoodStrikesEmptyHeartsUntilTheFishIsLanded) {
    Open(EN_KIND_FISH::N002_NAMAZGAS);
    EXPECT_EQ(StrikeInside(), 2);
    EXPECT_FALSE(HeartFull(2));
    EXPECT_TRUE(HeartFull(1));
    // A refused strike must cost nothing, even with the bar still on the area.
    EXPECT_EQ(Strike(), FishGageController::RESGAGEHIT_STOP) << "paused while GOOD shows";
    EXPECT_EQ(gauge->m_HitNum, 2);
    WaitUnpaused();
    EXPECT_EQ(Shown(), "");
    EXPECT_FLOAT_EQ(HitArea().size_delta.x, gauge->m_MAXGageWidth) << "a new area at full width";
    EXPECT_EQ(StrikeInside(), 1);
    WaitUnpaused();
    EXPECT_EQ(StrikeInside(), 0);
    EXPECT_EQ(FullHearts(), 0);
    WaitUnpaused();
    EXPECT_FALSE(gauge->Flag_GageUpd);
}

// 2 + 1 hearts against the fish's 2 would give -1, the very count that marks a lost fish, so the
// result has to stop at 0.
TEST_F(GaugeStrike, MoreHeartsPerGoodThanLeftStopAtZero) {
    field->rod = static_cast<int32_t>(EN_ROD::R04_HORN);       // 2 per GOOD
    field->dress = static_cast<int32_t>(EN_DRESS::D02_DEVIL);  // + 1
    Open(EN_KIND_FISH::N001_FUNANGO);                          // 2 hearts
    EXPECT_EQ(StrikeInside(), 0);
}

// The wood and sword rods show the other side: their first miss already loses the fish.
TEST_F(GaugeStrike, TheShellRodForgivesOneMiss) {
    for (const auto rod : {EN_ROD::R03_SHELL, EN_ROD::R01_WOOD, EN_ROD::R12_SWORD}) {
        SetUp();
        field->rod = static_cast<int32_t>(rod);
        Open(EN_KIND_FISH::N002_NAMAZGAS);
        // The area starts at 100, so a bar held at 0 is off it for every strike below.
        BarAt(0.0f);
        bool miss = false;
        if (rod == EN_ROD::R03_SHELL) {
            // A forgiven miss leaves the 3 hearts as they are and is told apart only by the flag
            // and the text. It does not pause the gauge, so the next strike counts at once.
            EXPECT_EQ(Strike(&miss), 3);
            EXPECT_TRUE(miss);
            EXPECT_EQ(Shown(), "MISS");
            miss = false;
        }
        EXPECT_EQ(Strike(&miss), FishGageController::RESGAGEHIT_NG) << static_cast<int>(rod);
        EXPECT_FALSE(miss);
        EXPECT_EQ(Shown(), "BAD");
        EXPECT_EQ(gauge->m_HitNum, -1);
        EXPECT_FALSE(gauge->Flag_GageUpd);
    }
}

// The hearts are cleared at once, but the object has to stay active until the fade is done: it is
// still there after 0.3 s and gone after 0.6 s.
TEST_F(GaugeStrike, ClosingFadesTheGaugeOutAndHidesIt) {
    Open(EN_KIND_FISH::N002_NAMAZGAS);
    Seconds(0.6f);
    gauge->PUB_GageClose();
    EXPECT_EQ(gauge->m_HitNum, 0);
    Seconds(0.3f);
    EXPECT_TRUE(gauge->m_Gage->active_self());
    Seconds(0.3f);
    EXPECT_FALSE(gauge->m_Gage->active_self());
    EXPECT_FLOAT_EQ(gauge->m_GageCanvas->alpha(), 0.0f);
}

// The kind is refused before the controller is asked for bait, so a failed opening costs the
// player nothing.
TEST_F(GaugeStrike, AnUnknownFishKindOpensNothing) {
    gb::test::LogCapture log;
    EXPECT_FALSE(gauge->PUB_GageOpen(static_cast<EN_KIND_FISH>(99)));
    EXPECT_TRUE(log.contains("no fish kind 99"));
    EXPECT_FALSE(gauge->m_Gage->active_self());
    EXPECT_EQ(field->food_used, 0);
}

}  // namespace
}  // namespace gb::game
