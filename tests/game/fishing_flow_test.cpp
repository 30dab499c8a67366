// The fishing loop on the first island: the one fishing button at the wrong moments, the bite
// and the gauge it opens, a lost fish and the area it frees, and the story's catch goal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/camera/camera.h"
#include "engine/input/keyboard.h"
#include "engine/ui/rect_math.h"
#include "tests/game/fishing_fixture.h"

namespace gb::game {
namespace {

TEST(FishingFlow, PressesAtTheWrongMomentOnlyPlayTheWaitingSound) {
    test::FishingFixture f;
    GameUiController& ui = f.Ready();
    // The marker over land, nothing out.
    f.Aim(f.ui->m_Player->object().position() + Vec3{4.0f, 2.0f, 0.0f});
    ASSERT_FALSE(ui.m_FishMaker->m_Hit);
    f.Press("GameUiController.BTN_FS_Fishing");
    EXPECT_EQ(f.sounds.clips, (std::vector<std::string>{"E14_GUI_WAITE"}));
    EXPECT_FALSE(ui.m_FishWaite);
    EXPECT_FALSE(ui.m_Player->m_Waite);

    // The float still flying.
    f.AimAway();
    f.Press("GameUiController.BTN_FS_Fishing");
    ASSERT_TRUE(ui.m_Player->m_Waite);
    f.sounds.clips.clear();
    f.Press("GameUiController.BTN_FS_Fishing");
    EXPECT_EQ(f.sounds.clips, (std::vector<std::string>{"E14_GUI_WAITE"}));
    EXPECT_TRUE(ui.m_FishWaite) << "still cast";
    EXPECT_TRUE(f.RunUntil([&] { return ui.m_Player->m_FishOn; }, 3.0)) << "and it lands as thrown";
}

void Tap(test::FishingFixture& f, Key key) {
    f.engine.keyboard().push(key, true);
    f.engine.run_frame();
    f.engine.keyboard().push(key, false);
    f.engine.run_frame();
}

TEST(FishingFlow, SpaceAndEnterFishOnlyWhileTheFishingBarIsOut) {
    test::FishingFixture f;
    GameUiController& ui = f.Ready();
    f.AimAway();
    Tap(f, Key::Space);
    EXPECT_TRUE(f.Played("E10_FISHING_STR"));
    ASSERT_TRUE(f.RunUntil([&] { return ui.m_Player->m_FishOn; }, 3.0));
    Tap(f, Key::Enter);
    EXPECT_TRUE(f.Played("E11_FISHING_END")) << "reeled in";
    ASSERT_TRUE(f.RunUntil([&] { return !ui.m_Player->m_Waite; }, 3.0));

    f.Press("GameUiController.BTN_FS_MoveMode");
    f.engine.run_seconds(0.7);
    f.sounds.clips.clear();
    for (Key key : {Key::Space, Key::Enter})
        Tap(f, key);
    EXPECT_TRUE(f.sounds.clips.empty()) << "walking, the keys cast nothing";
    EXPECT_FALSE(ui.m_FishWaite);
}

TEST(FishingFlow, ABiteOpensTheGaugeAtTheMarkerAndASecondBiteIsIgnored) {
    test::FishingFixture f;
    GameUiController& ui = f.Ready();
    // Where the area's spawns fall depends on every draw before; the gauge's own placement is
    // checked at a spawn point well inside the screen's sides.
    const Vec3 was = f.shadow->object().position();
    f.shadow->object().set_position({test::FishingFixture::SHORE_SPAWN.x, test::FishingFixture::SHORE_SPAWN.y, was.z});
    f.CastAtShadow(EN_KIND_FISH::N002_NAMAZGAS);
    EXPECT_TRUE(f.Played("E15_FISHING_HIT"));
    EXPECT_EQ(ui.m_FishObj, &f.shadow->object());
    EXPECT_EQ(ui.PUB_Get_FishPara().m_KindFish, EN_KIND_FISH::N002_NAMAZGAS);
    EXPECT_TRUE(f.Gage().m_Gage->active_self());
    EXPECT_FALSE(f.Find("Floating Joystick").active_self()) << "the stick is away while the float is out";
    f.engine.run_seconds(0.4);
    const Vec3 marker = f.Marker().position();
    EXPECT_NEAR(f.shadow->object().position().x, marker.x, 1e-3f) << "the fish is pulled onto the marker";
    EXPECT_NEAR(f.shadow->object().position().y, marker.y, 1e-3f);
    // Above the marker's point on the screen (well inside the screen's sides here).
    const Vec2 screen = ui.m_MainCamera->world_to_screen(marker, f.engine.ui().screen_size());
    const Vec2 at = f.engine.ui().screen_to_canvas(screen);
    const Vec2 gage = canvas_position(ui.m_FishGage->object());
    ASSERT_LT(std::abs(ui.m_FishGage->object().rect()->anchored_position.x), 450.0f);
    EXPECT_NEAR(gage.x, at.x, 0.5f);
    EXPECT_NEAR(gage.y, at.y + 50.0f, 0.5f);

    f.sounds.clips.clear();
    const int32_t hearts = f.Gage().m_HitNum;
    f.Bite(EN_KIND_FISH::N001_FUNANGO, 3);
    EXPECT_TRUE(f.sounds.clips.empty());
    EXPECT_EQ(ui.PUB_Get_FishPara().m_KindFish, EN_KIND_FISH::N002_NAMAZGAS);
    EXPECT_EQ(ui.PUB_Get_FishPara().m_StageNum, 0);
    EXPECT_EQ(f.Gage().m_HitNum, hearts);
}

TEST(FishingFlow, ALostFishCannotBeHookedAndFreesItsAreaOnlyAfterItsFades) {
    test::FishingFixture f;
    GameUiController& ui = f.Ready();
    f.CastAtShadow(EN_KIND_FISH::N001_FUNANGO);
    f.sounds.clips.clear();
    f.Strike(false);  // the wooden rod forgives no miss
    const double lost_at = f.engine.clock().time();
    EXPECT_FALSE(ui.m_FishHit);
    EXPECT_FALSE(ui.m_FishWaite);
    EXPECT_TRUE(f.Played("E13_FISHING_BAD"));
    EXPECT_TRUE(f.shadow->PUB_Get_FlagHitNone());
    EXPECT_TRUE(f.Find("Floating Joystick").active_self());
    // It fades out over 1.5 s and stays hidden 3 to 5 s more before the area takes a new fish.
    ASSERT_TRUE(f.RunUntil([&] { return !f.spawner->PUB_IsAlive(test::FishingFixture::AREA, true); }, 8.0));
    const double freed_after = f.engine.clock().time() - lost_at;
    EXPECT_GE(freed_after, 4.5);
    EXPECT_LE(freed_after, 6.55);
    EXPECT_FLOAT_EQ(f.shadow->object().get_component<SpriteRenderer>()->alpha(), 0.0f);
    f.WaitFloatBack();
    EXPECT_FALSE(f.NewFishWindow().is_open()) << "nothing to show";
}

// The landed fish's shadow lingers while it fades out; until its area takes a new fish it
// cannot bite again, or one fish could be landed twice.
TEST(FishingFlow, ALandedFishsShadowCannotBeHookedAgainUntilItsAreaRestocks) {
    test::FishingFixture f;
    f.Ready();
    f.CastAtShadow(EN_KIND_FISH::N001_FUNANGO);
    f.Land();
    EXPECT_TRUE(f.shadow->PUB_Get_FlagHitNone());
    ASSERT_TRUE(f.RunUntil([&] { return !f.spawner->PUB_IsAlive(test::FishingFixture::AREA, true); }, 8.0));
    EXPECT_TRUE(f.shadow->PUB_Get_FlagHitNone());
    ASSERT_TRUE(f.RunUntil([&] { return f.spawner->PUB_IsAlive(test::FishingFixture::AREA, true); }, 60.0));
    EXPECT_FALSE(f.shadow->PUB_Get_FlagHitNone()) << "the new fish bites";
}

// Far enough up the beach to be out of the shore's area, soon enough to leave during the fade.
constexpr double WALK_OUT_SECONDS = 0.6;

// Walks the hero up the beach out of the shore's area, or back down into it, on foot.
void Walk(test::FishingFixture& f, Key key, double seconds) {
    f.engine.keyboard().push(key, true);
    f.engine.run_seconds(seconds);
    f.engine.keyboard().push(key, false);
    f.engine.run_frame();
}

int32_t FishBookTotal(test::FishingFixture& f) {
    int32_t total = 0;
    for (int kind = 0; kind < static_cast<int>(EN_KIND_FISH::NUM); ++kind)
        total += f.SlotInt("KeyFishGetCnt" + std::to_string(kind), 0);
    return total;
}

// Lands the area's own fish (no record set by the test) and returns it.
ST_FIHS_PARA LandTheShadowsFish(test::FishingFixture& f) {
    f.Aim(f.shadow->object().position());
    f.Cast();
    EXPECT_TRUE(f.RunUntil([&] { return f.ui->m_FishHit; }, 8.0)) << "the fish bites";
    const ST_FIHS_PARA fish = f.ui->PUB_Get_FishPara();
    f.Land();
    return fish;
}

// Land a fish, walk out of its area while its shadow still fades, come back later and fish
// again: the spawner's hide must not cut the fade short, or the area is never freed and the
// same fish fades in again to be landed a second time.
TEST(FishingFlow, LeavingDuringTheFadeStillFreesTheAreaAndTheNextBiteIsANewFish) {
    test::FishingFixture f;
    f.Ready();
    const ST_FIHS_PARA first = LandTheShadowsFish(f);
    f.WaitFloatBack();
    f.Press("NewFishWindow.Close");
    f.Press("GameUiController.BTN_FS_MoveMode");
    Walk(f, Key::Up, WALK_OUT_SECONDS);
    ASSERT_GT(f.shadow->object().get_component<SpriteRenderer>()->alpha(), 0.0f)
        << "left while the shadow was still fading";
    EXPECT_TRUE(f.RunUntil([&] { return !f.spawner->PUB_IsAlive(test::FishingFixture::AREA, true); }, 8.0))
        << "the area is freed with nobody watching";
    EXPECT_FALSE(f.shadow->object().active_self()) << "hidden, as the player is away";
    f.engine.run_seconds(10.0);
    if (f.NewFishWindow().is_open()) f.Press("NewFishWindow.Close");
    EXPECT_EQ(FishBookTotal(f), 1);

    Walk(f, Key::Down, WALK_OUT_SECONDS);
    f.Press("GameUiController.BTN_MV_FishMode");
    f.engine.run_seconds(0.7);
    ASSERT_TRUE(f.RunUntil([&] { return f.ShadowHookable(); }, 30.0)) << "the area's next fish shows";
    f.Aim(f.shadow->object().position());
    f.Cast();
    ASSERT_TRUE(f.RunUntil([&] { return f.ui->m_FishHit; }, 8.0)) << "it bites";
    const ST_FIHS_PARA next = f.ui->PUB_Get_FishPara();
    EXPECT_FALSE(next.m_KindFish == first.m_KindFish && next.m_FishSize == first.m_FishSize)
        << "the landed fish bit again";
    EXPECT_EQ(FishBookTotal(f), 1);
}

// Whether landed or lost, a fish whose shadow the player walked away from frees its area in the
// same 4.5 to 6.5 s, and the shadow cannot bite before the area takes a new fish.
TEST(FishingFlow, ALandedOrLostFishFreesItsAreaAfterThePlayerWalkedAway) {
    for (const bool landed : {true, false}) {
        SCOPED_TRACE(landed ? "landed" : "lost");
        test::FishingFixture f;
        f.Ready();
        f.CastAtShadow(EN_KIND_FISH::N001_FUNANGO);
        if (landed) {
            f.Land();
        } else {
            f.Strike(false);
        }
        const double gone_at = f.engine.clock().time();
        f.WaitFloatBack();
        if (f.NewFishWindow().is_open()) f.Press("NewFishWindow.Close");
        f.Press("GameUiController.BTN_FS_MoveMode");
        Walk(f, Key::Up, WALK_OUT_SECONDS);
        ASSERT_LT(f.engine.clock().time() - gone_at, 4.5) << "left before the area could be freed";
        ASSERT_TRUE(f.RunUntil([&] { return !f.spawner->PUB_IsAlive(test::FishingFixture::AREA, true); }, 8.0));
        EXPECT_LE(f.engine.clock().time() - gone_at, 6.55);
        EXPECT_TRUE(f.shadow->PUB_Get_FlagHitNone());
        EXPECT_FALSE(f.shadow->object().active_self()) << "hidden, as the player is away";
    }
}

TEST(FishingFlow, AStoryGoalCountsOnlyCatchesOfItsStage) {
    test::FishingFixture f;
    GameUiController& ui = f.Ready();
    auto& story = f.Find("Systems").add_component<test::StoryRecorder>();
    ui.m_StoryManager = &story;
    ui.PUB_Set_CntGetFish_StoryProcess(3, 2, false);

    struct Catch {
        EN_KIND_FISH kind;
        int32_t stage;
        int32_t counted;
    };
    const Catch catches[] = {{EN_KIND_FISH::N001_FUNANGO, 0, 0},
                             {EN_KIND_FISH::N002_NAMAZGAS, 2, 1},
                             {EN_KIND_FISH::N001_FUNANGO, 3, 1},
                             {EN_KIND_FISH::N001_FUNANGO, 2, 2}};
    for (const Catch& c : catches) {
        f.CatchAndClose(c.kind, c.stage);
        EXPECT_EQ(ui.m_CntGetFish_StoryProcess, c.counted);
        EXPECT_EQ(story.seq, 0);
    }
    f.CatchAndClose(EN_KIND_FISH::N002_NAMAZGAS, 2);
    EXPECT_EQ(story.seq, 1) << "the third catch on stage 2 moves the story on";
    EXPECT_EQ(ui.m_MAXCntGetFish_StoryProcess, 0);
    f.CatchAndClose(EN_KIND_FISH::N002_NAMAZGAS, 2);
    EXPECT_EQ(story.seq, 1) << "the goal is spent";
}

}  // namespace
}  // namespace gb::game
