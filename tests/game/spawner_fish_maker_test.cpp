// The spawner on a small island: its timer, one fish per area, the stage tables, the golden
// frog and the clearing after voyages. Draws are scripted; for a main area a tick draws, in
// order, the spawn chance, the table entry, [the golden-frog roll,] the spawn point, then the
// size (a float) and the wait to the next tick (a float).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "game/field/fish_maker_manager.h"
#include "game/foundation/common.h"
#include "game/foundation/common_enums.h"
#include "tests/game/spawner_fixture.h"

namespace gb::game {
namespace {

using test::FishingScene;
using test::SpawnPoint;

constexpr int TITEI = 8;              // makes fish, no golden frog, no sub layer
constexpr int SKIP = 99;              // a spawn-chance draw that spawns nothing
constexpr float SMALL_SIZE = 150.0f;  // in the lower half of the medium class: no second draw

// Reads the shadow's record without asking whether the fish is alive, so a test that depends on a
// living fish checks PUB_IsAlive as well.
EN_KIND_FISH KindIn(FishingScene& s, int area, bool main = true) {
    return s.shadow(area, main).PUB_GetFishPara().m_KindFish;
}

TEST(SpawnerTimer, FirstTickAfterTwoSecondsThenAfterEachDrawnWait) {
    FishingScene s;
    s.Build(TITEI, 1, 0);
    // Whole numbers and floats are scripted in separate queues. The tick at 2 s takes SKIP and the
    // wait 1.0, the one at 3 s takes SKIP and 2.5, and the one at 5.5 s takes chance 0, entry 3,
    // point 1 and the size. A skipped tick draws no size.
    s.e.random().script_ints({SKIP, SKIP, 0, 3, 1});
    s.e.random().script_floats({1.0f, 2.5f, SMALL_SIZE});
    s.RunUntil(1.95);
    EXPECT_EQ(s.spawner().PUB_GetStageNum(), -1) << "no tick before 2 s";
    // Stops 0.05 s short of the tick due at 5.5 s, so a wait that came out too short would show
    // here.
    s.RunUntil(5.45);  // ticks at 2 and 3 drew SKIP
    EXPECT_FALSE(s.spawner().PUB_IsAlive(0, true));
    s.RunUntil(5.6);  // the tick 2.5 s after the second
    ASSERT_TRUE(s.spawner().PUB_IsAlive(0, true));
    EXPECT_EQ(KindIn(s, 0), EN_KIND_FISH::N022_ANKOON);  // entry 3 of the row
    EXPECT_EQ(s.shadow(0).object().position(), SpawnPoint(0, true, 1));
    EXPECT_FLOAT_EQ(s.shadow(0).PUB_GetFishPara().m_FishSize, SMALL_SIZE);
    EXPECT_FALSE(s.shadow(0).object().active_self()) << "the player is in no area: nothing shows";
}

TEST(SpawnerAreas, AnAreaHoldsOneFishUntilTheFishingFlowFreesIt) {
    FishingScene s;
    s.Build(TITEI, 2, 0);
    s.e.random().script_ints({0, 0, 2, SKIP});  // area 0: entry 0, point 2; area 1 skipped
    // Only the size is scripted; the wait after it, and everything later, comes from the ordinary
    // random draws.
    s.e.random().script_floats({SMALL_SIZE});
    s.RunUntil(2.1);
    ASSERT_TRUE(s.spawner().PUB_IsAlive(0, true));
    EXPECT_FALSE(s.spawner().PUB_IsAlive(1, true));
    EXPECT_EQ(KindIn(s, 0), EN_KIND_FISH::N021_SAKANAIM);
    // The size serves as a fingerprint: a refill would draw a new one, so an unchanged size means
    // the same fish is still there.
    const float size = s.shadow(0).PUB_GetFishPara().m_FishSize;
    s.RunUntil(30.0);  // many unscripted ticks
    EXPECT_FLOAT_EQ(s.shadow(0).PUB_GetFishPara().m_FishSize, size) << "an alive area is never refilled";
    // An area index of -1 must leave the other areas as they are.
    s.spawner().PUB_Decrease_Cnt_MakeFish(TITEI, -1, true);  // ignored
    EXPECT_TRUE(s.spawner().PUB_IsAlive(0, true));
    // Frees the area at once, without a tick; the next fish still has to wait for a tick that
    // draws a spawn.
    s.spawner().PUB_Decrease_Cnt_MakeFish(TITEI, 0, true);
    EXPECT_FALSE(s.spawner().PUB_IsAlive(0, true));
    s.RunUntil(60.0);
    EXPECT_TRUE(s.spawner().PUB_IsAlive(0, true)) << "a freed area fills again";
}

struct TableCase {
    int stage;
    bool main;
    int entry;
    EN_KIND_FISH kind;
};

TEST(SpawnerTables, TheDrawnEntryOfTheStageRowNamesTheKind) {
    const TableCase cases[] = {
        {0, true, 2, EN_KIND_FISH::N002_NAMAZGAS},  {0, true, 14, EN_KIND_FISH::N001_FUNANGO},
        {1, true, 11, EN_KIND_FISH::N028_HTOGATA},  {2, true, 14, EN_KIND_FISH::N031_KASAGOON},
        {4, true, 8, EN_KIND_FISH::N028_HTOGATA},   {7, true, 14, EN_KIND_FISH::N011_TAKOWARUPURU},
        {8, true, 2, EN_KIND_FISH::N021_SAKANAIM},  {12, true, 13, EN_KIND_FISH::N006_SIBIRECULAGE},
        {0, false, 9, EN_KIND_FISH::N005_UMAAJI},   {6, false, 9, EN_KIND_FISH::N025_KADOU},
        {9, false, 9, EN_KIND_FISH::N030_ALOWARAI}, {12, false, 0, EN_KIND_FISH::N013_KOKUJIRAS},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + (c.main ? " main " : " sub ") +
                     std::to_string(c.entry));
        // A fresh scene for each case keeps the clock, the living fish and leftover scripted draws
        // of one case out of the next.
        FishingScene s;
        // Only the layer under test gets an area, so no other area can take draws from the script.
        s.Build(c.stage, c.main ? 1 : 0, c.main ? 0 : 1);
        // Chance 0 spawns on either layer, then comes the entry under test, then point 0. No
        // golden-frog roll is scripted, not even for stage 0's sub layer.
        s.e.random().script_ints({0, c.entry, 0});
        s.e.random().script_floats({10.0f});
        s.RunUntil(2.1);
        ASSERT_TRUE(s.spawner().PUB_IsAlive(0, c.main));
        EXPECT_EQ(KindIn(s, 0, c.main), c.kind);
    }
}

TEST(SpawnerTables, TheSubLayerSpawnsAtThirtyInAHundredAndOnlyWhereItIsUsed) {
    FishingScene s;
    s.Build(0, 0, 2);
    // The first area draws 29, which is below 30 and spawns, then entry 0 and point 0. The second
    // draws 30 and stays empty, which fixes the limit from both sides.
    s.e.random().script_ints({29, 0, 0, 30});
    s.e.random().script_floats({10.0f});
    s.RunUntil(2.1);
    EXPECT_TRUE(s.spawner().PUB_IsAlive(0, false));
    EXPECT_FALSE(s.spawner().PUB_IsAlive(1, false));

    FishingScene unused;
    unused.Build(TITEI, 0, 1);  // a stage without a sub layer
    unused.RunUntil(30.0);
    // The area was built, yet the count is 0: it follows what the stage uses and not what the map
    // holds.
    EXPECT_EQ(unused.spawner().PUB_GetAreaCnt(false), 0);
    EXPECT_FALSE(unused.spawner().PUB_IsAlive(0, false));
}

TEST(SpawnerTables, TheThirdIslandsBigFishWaitsForLateChapters) {
    // Both rounds draw the same entry 14, so the stored chapter alone makes the difference.
    for (const auto& [chapter, kind] : {std::pair{EN_CP_NUM::CP4_1, EN_KIND_FISH::N014_PIONI},
                                        std::pair{EN_CP_NUM::CP5_4, EN_KIND_FISH::N026_DOROHEDORO}}) {
        FishingScene s;
        s.Build(static_cast<int>(EN_ISLANDNUM::MITURIN), 1, 0);
        // Stored before any time runs, so the first tick already finds the chapter.
        s.e.save().set_int("KeyFinEvCPNum_0", static_cast<int>(chapter));
        s.e.random().script_ints({0, 14, 0});
        s.e.random().script_floats({10.0f});
        s.RunUntil(2.1);
        EXPECT_EQ(KindIn(s, 0), kind);
    }
}

// Stage 0's sub areas may hold the golden frog; the sub area index 0 has frog index 0.
struct GoldFrog : ::testing::Test {
    FishingScene s;
    void SetUp() override {
        // Two sub areas and no main one: all scripted draws then belong to the sub layer, area 0
        // before area 1.
        s.Build(0, 0, 2, 0);
        s.night = true;
    }
    // One tick's draws for sub area `area`: spawn, entry 0, frog roll, point 0; area (1 - area) skipped.
    void ScriptTick(int area, int frogRoll) {
        // The order of these calls is the order of the draws. For area 1 the SKIP of area 0 has to
        // go in first, for area 0 the SKIP of area 1 goes in last.
        if (area == 1) s.e.random().script_ints({SKIP});
        s.e.random().script_ints({0, 0, frogRoll, 0});
        if (area == 0) s.e.random().script_ints({SKIP});
        // The size, then a wait of 1 s, which puts the following ticks at 3 s and 4 s when each
        // tick is scripted this way.
        s.e.random().script_floats({10.0f, 1.0f});
    }
};

TEST_F(GoldFrog, OnlyAtNightOnAOneInAThousandRoll) {
    ScriptTick(0, 1);
    s.RunUntil(2.1);
    EXPECT_EQ(KindIn(s, 0, false), EN_KIND_FISH::N003_YAMITT) << "roll 1 of 0..999 keeps the fish";
    // An area with a living fish draws nothing, so it has to be freed before the next scripted
    // tick or the script would run out of step.
    s.spawner().PUB_Decrease_Cnt_MakeFish(0, 0, false);
    s.night = false;
    s.e.random().script_ints({0, 0, 0, SKIP});  // by day no roll is drawn: the 0 is the point
    s.e.random().script_floats({10.0f, 1.0f});
    s.RunUntil(3.2);
    EXPECT_EQ(KindIn(s, 0, false), EN_KIND_FISH::N003_YAMITT);
    // Shows that the third 0 was used as the point; taken as a roll it would have made a golden
    // frog.
    EXPECT_EQ(s.shadow(0, false).object().position(), SpawnPoint(0, false, 0));
    s.spawner().PUB_Decrease_Cnt_MakeFish(0, 0, false);
    s.night = true;
    // The same draws as at first except for the roll, where 0 is the winning number.
    ScriptTick(0, 0);
    s.RunUntil(4.3);
    EXPECT_EQ(KindIn(s, 0, false), EN_KIND_FISH::N027_OUGONGAERU);
    EXPECT_TRUE(s.spawner().PUB_NowGoldFlog());
}

TEST_F(GoldFrog, NeverTwoAtOnceAndNeverAgainWhereCaught) {
    ScriptTick(0, 0);
    s.RunUntil(2.1);
    ASSERT_EQ(KindIn(s, 0, false), EN_KIND_FISH::N027_OUGONGAERU);
    // Area 0 still holds its frog and draws nothing, so all three numbers go to area 1 as chance,
    // entry and point. A roll drawn by mistake would take the last 0 and win.
    s.e.random().script_ints({0, 0, 0});  // area 1: no roll while a frog is out
    s.e.random().script_floats({10.0f, 1.0f});
    s.RunUntil(3.2);
    EXPECT_EQ(KindIn(s, 1, false), EN_KIND_FISH::N003_YAMITT);

    s.spawner().PUB_GetOUGONGAERU(0);  // caught in golden-frog area 0
    EXPECT_EQ(s.e.save().get_int("KeyImportantGoldFrogAREA0_0", 0), 1);
    // Golden-frog indices end at 23, so 24 is the first one out of range.
    s.spawner().PUB_GetOUGONGAERU(24);  // no such area: nothing stored
    EXPECT_FALSE(s.e.save().has("KeyImportantGoldFrogAREA24_0"));
    s.spawner().PUB_NGFish(EN_KIND_FISH::N027_OUGONGAERU);
    s.spawner().PUB_Decrease_Cnt_MakeFish(0, 0, false);
    // Area 1 is freed too, so it takes the SKIP at the end of the next script.
    s.spawner().PUB_Decrease_Cnt_MakeFish(0, 1, false);
    s.e.random().script_ints({0, 0, 0, SKIP});  // no roll in a caught area: the 0 is the point
    s.e.random().script_floats({10.0f, 1.0f});
    s.RunUntil(4.3);
    EXPECT_EQ(KindIn(s, 0, false), EN_KIND_FISH::N003_YAMITT);
}

TEST_F(GoldFrog, TheCaughtStateIsReadBackAtStart) {
    // The fixture's own scene is already built, so a second one is needed to have the flag in the
    // save before the spawner starts.
    FishingScene again;
    again.e.save().set_int("KeyImportantGoldFrogAREA1_0", 1);
    again.Build(0, 0, 2, 0);
    again.RunUntil(0.1);
    EXPECT_TRUE(again.spawner().PUB_Get_KEY_IMPORTANT_GOLDFLOG_AREA(1));
    EXPECT_FALSE(again.spawner().PUB_Get_KEY_IMPORTANT_GOLDFLOG_AREA(0));
    again.spawner().PUB_SetNowAreaIdx(1);
    // The valid index set just before must survive this call; the check below would otherwise not
    // read 1.
    again.spawner().PUB_SetNowAreaIdx(99);  // ignored
    EXPECT_EQ(again.spawner().PUB_GetNowAreaIdx(), 1);
}

TEST(SpawnerClearing, AVoyageKeepsTheOldFishTwentySecondsOrEightWhenEarly) {
    for (const auto& [early, wait] : {std::pair{false, 20.0}, std::pair{true, 8.0}}) {
        FishingScene s;
        s.Build(TITEI, 1, 0);
        s.e.random().script_ints({0, 0, 0});
        // The wait of 1 s puts the next tick at 3 s. That tick notices the new stage, so the delay
        // counts from 3 s and not from the change itself.
        s.e.random().script_floats({10.0f, 1.0f});
        s.RunUntil(2.1);
        ASSERT_TRUE(s.spawner().PUB_IsAlive(0, true));
        // Announces the voyage before the stage changes. Without this call the same change clears
        // the fish at once, as the next test shows.
        s.spawner().PUB_Set_ShipMoveFlag(early);
        s.stage = static_cast<int>(EN_ISLANDNUM::KAITEISHINDEN);  // arrives where no fish live
        s.RunUntil(3.1);                                          // the tick that sees the new stage
        EXPECT_TRUE(s.spawner().PUB_IsAlive(0, true));
        // The old fish must last until just before the end of the delay: 22.9 s normally, 10.9 s
        // when early. The second check, at 23.2 s or 11.2 s, finds it gone.
        s.RunUntil(3.0 + wait - 0.1);
        EXPECT_TRUE(s.spawner().PUB_IsAlive(0, true));
        s.RunUntil(3.0 + wait + 0.2);
        EXPECT_FALSE(s.spawner().PUB_IsAlive(0, true));
    }
}

TEST(SpawnerClearing, AStageChangeWithoutAVoyageClearsAtOnceAndStopClearsOnce) {
    FishingScene s;
    s.Build(TITEI, 1, 0);
    s.e.random().script_ints({0, 0, 0});
    s.e.random().script_floats({10.0f, 1.0f});
    s.RunUntil(2.1);
    s.stage = static_cast<int>(EN_ISLANDNUM::KAITEISHINDEN);
    s.RunUntil(3.1);
    // No voyage was announced, so the tick at 3 s clears the fish as soon as it sees the new
    // stage.
    EXPECT_FALSE(s.spawner().PUB_IsAlive(0, true));
    EXPECT_EQ(s.spawner().PUB_GetAreaCnt(true), 0);

    s.stage = TITEI;
    // The spawner needs no restart to recover from a stage without fish; its ticks go on and fill
    // the area again.
    s.RunUntil(20.0);
    ASSERT_TRUE(s.spawner().PUB_IsAlive(0, true));
    s.spawner().PUB_Set_FlagMakeStop(true);
    // Leaves time for a tick to act on the stop, since the fish is not expected to vanish within
    // the call.
    s.RunUntil(23.0);
    EXPECT_FALSE(s.spawner().PUB_IsAlive(0, true));
    s.RunUntil(40.0);
    EXPECT_FALSE(s.spawner().PUB_IsAlive(0, true)) << "nothing spawns while stopped";
    s.spawner().PUB_Set_FlagMakeStop(false);
    s.RunUntil(70.0);
    EXPECT_TRUE(s.spawner().PUB_IsAlive(0, true));
}

TEST(SpawnerShowing, AShadowFadesInOnlyWhileThePlayerIsInItsArea) {
    FishingScene s;
    s.Build(TITEI, 1, 0);
    s.e.random().script_ints({0, 0, 0});
    s.e.random().script_floats({10.0f, 1.0f});
    s.RunUntil(2.1);
    gb::Object& shadow = s.shadow(0).object();
    auto* sprite = shadow.get_component<gb::SpriteRenderer>();
    EXPECT_FALSE(shadow.active_self());
    s.shadow(0).PUB_Set_FlagHitNone(true);           // as after a lost fish
    // Queued before the player enters, because entering starts the draws. The shadow stays
    // invisible for 0.5 s and then fades in over 2 s, so it is fully shown 2.5 s after entry.
    s.e.random().script_floats({3.0f, 0.5f, 2.0f});  // the shadow's first leg, the delay, the fade time
    s.spawner().PUB_Set_AreaSenser(0, true, true);
    // Active at once but fully transparent: being active does not yet mean being seen, nor being
    // hookable.
    EXPECT_TRUE(shadow.active_self());
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f);
    s.RunUntil(s.e.clock().time() + 0.45);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.0f) << "still waiting";
    EXPECT_TRUE(s.shadow(0).PUB_Get_FlagHitNone());
    // Counted from the clock as it now stands, so this is about 2.65 s after entry, past the end
    // of the fade at 2.5 s.
    s.RunUntil(s.e.clock().time() + 2.2);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.7f);
    EXPECT_FALSE(s.shadow(0).PUB_Get_FlagHitNone()) << "hookable again once shown";
    s.spawner().PUB_Set_AreaSenser(0, false, true);
    s.RunUntil(s.e.clock().time() + 2.1);
    // Leaving does not cut the shadow off at once; it is given 2.1 s before it must be inactive.
    EXPECT_FALSE(shadow.active_self());
}

TEST(SpawnerShowing, AShownShadowWandersInsideItsArea) {
    FishingScene s;
    s.Build(TITEI, 1, 0);
    s.RunUntil(20.0);
    ASSERT_TRUE(s.spawner().PUB_IsAlive(0, true));
    s.spawner().PUB_Set_AreaSenser(0, true, true);
    gb::Object& shadow = s.shadow(0).object();
    s.shadow(0).m_MAXmoveSpeed = 3.0f;  // fast enough to reach the edge often
    float farthest = 0.0f;
    for (int frame = 0; frame < 6000; ++frame) {
        s.e.run_frame();
        const gb::Vec3 at = shadow.position();
        // The area is a square around the origin, so the larger of the two coordinates is
        // measured, not the straight distance.
        farthest = std::max({farthest, std::abs(at.x), std::abs(at.y)});
    }
    // Half the side is the edge; the extra 0.1 allows for a small overshoot.
    EXPECT_LE(farthest, test::kAreaSize * 0.5f + 0.1f);
    // Without this a shadow that never moved would pass the check above.
    EXPECT_GT(farthest, 2.0f) << "it did swim about";
}

TEST(SpawnerShowing, ForcedKindWithClearingKeepsShownShadowsInPlace) {
    FishingScene s;
    s.Build(TITEI, 1, 0);
    s.e.random().script_ints({0, 0, 1});
    s.e.random().script_floats({10.0f, 1.0f});
    s.RunUntil(2.1);
    s.spawner().PUB_Set_AreaSenser(0, true, true);
    // Lets the shadow finish fading in, so that the clearing meets one that is fully shown.
    s.RunUntil(8.0);
    gb::Object& shadow = s.shadow(0).object();
    ASSERT_TRUE(shadow.active_self());
    s.spawner().PUB_AlwaysOnlyFish(true, EN_KIND_FISH::N001_FUNANGO, true);
    EXPECT_TRUE(shadow.active_self()) << "the clearing hides nothing";
    // Alive and shown are separate states: the fish is gone from the area while its shadow remains
    // active.
    EXPECT_FALSE(s.spawner().PUB_IsAlive(0, true));
    s.RunUntil(30.0);
    ASSERT_TRUE(s.spawner().PUB_IsAlive(0, true));
    EXPECT_EQ(KindIn(s, 0), EN_KIND_FISH::N001_FUNANGO);
}

}  // namespace
}  // namespace gb::game
