// The looping moves, spins, bounces and fades of the animation components, stepped frame
// by frame (every frame is 0.02 s).
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_math.h"
#include "game/ui_anim/ani_bounce.h"
#include "game/ui_anim/ani_canvas_fade.h"
#include "game/ui_anim/ani_move_hol.h"
#include "game/ui_anim/ani_move_x.h"
#include "game/ui_anim/ani_move_y.h"
#include "game/ui_anim/ani_rotation.h"
#include "game/ui_anim/ani_title_cloud.h"
#include "tests/engine/ui_fixture.h"

namespace gb::game {
namespace {

// Runs looping tweens on UI and scene objects and compares position, rotation, scale or alpha with
// values worked out by hand. Each test makes its objects in the engine of the shared fixture, adds
// the component, sets any public fields it needs before the first Run, and then lets time pass.
// Every sample time is a whole number of frames, so a value is read on a frame and not between
// two.
struct UiAnimMoves : ::testing::Test {
    gb::test::UiFixture ui;
    Engine& engine = ui.engine;

    Object& Box(const std::string& name, Vec2 at) { return ui.box(name, at, {50.0f, 20.0f}); }
    static float X(const Object& o) { return o.rect()->anchored_position.x; }
    // Seconds of play from now, in whole frames.
    void Run(double seconds) { engine.run_seconds(seconds); }
};

TEST_F(UiAnimMoves, GaugeBarFreezesAtSpeedZeroAndRestartsFromItsStartOnANewSpeed) {
    Object& bar = Box("Bar", {-100.0f, 5.0f});
    auto& hol = bar.add_component<AniMoveHol>();
    // The far end of the pass, not a distance: the bar goes from -100 to 100, so 0.26 s of a 0.5 s
    // pass gives -100 + 200 * 0.52 = 4.
    hol.m_MoveX = 100.0f;
    Run(0.26);  // the start speed: 0.5 s a pass, linear
    EXPECT_NEAR(X(bar), 4.0f, 1e-3f);

    hol.PUB_UpdateMoveSpeed(AniMoveHol::FISHBAR_SPEEDSTOP);
    Run(1.0);
    EXPECT_NEAR(X(bar), 4.0f, 1e-3f);

    // The new speed drops the frozen position and puts the bar back at its start before a frame
    // has run. A pass now takes 2 s: 1 s in, x is 0; at 2.5 s it is a quarter of the way back, 100
    // - 200 * 0.25 = 50.
    hol.PUB_UpdateMoveSpeed(2.0f);
    EXPECT_EQ(bar.rect()->anchored_position, (Vec2{-100.0f, 5.0f}));
    Run(1.0);
    EXPECT_NEAR(X(bar), 0.0f, 1e-3f);
    Run(1.5);  // there at 2 s, then back
    EXPECT_NEAR(X(bar), 50.0f, 1e-3f);
}

TEST_F(UiAnimMoves, TickerWaitsForItsTextThenScrollsItThroughTheWindowFromRightToLeft) {
    Object& label = Box("Info", {10.0f, 0.0f});
    auto& ticker = label.add_component<AniMoveX>();
    ticker.m_InfoMes = true;
    ticker.m_MoveX = 500.0f;
    ticker.m_Speed = 2.0f;
    // With m_InfoMes set the label must hold still until a text width arrives, although distance
    // and speed are already set.
    Run(1.0);
    EXPECT_EQ(X(label), 10.0f);

    // Sets the label's width and its start at once. Both starts in this test equal 300 plus half
    // the width, 600 for 600 and 400 for 200, not the 500 of m_MoveX. The scroll is linear from
    // 600 to -600 in 2 s, so at 1.98 s x is 600 - 1200 * 0.99 = -588.
    ticker.PUB_UpdateInfoMes(600.0f);
    EXPECT_EQ(rect_frame(label).local.width(), 600.0f);
    EXPECT_EQ(label.rect()->anchored_position, (Vec2{600.0f, 0.0f}));
    Run(1.0);
    EXPECT_NEAR(X(label), 0.0f, 1e-3f);
    Run(0.98);
    EXPECT_NEAR(X(label), -588.0f, 1e-2f);
    Run(0.02);  // arrived: in again from the right
    EXPECT_EQ(X(label), 600.0f);

    // A new text replaces the old scroll at once.
    Run(0.5);
    ticker.PUB_UpdateInfoMes(200.0f);
    EXPECT_EQ(X(label), 400.0f);
    // A pass still takes 2 s whatever the width, so the shorter way from 400 is half done after 1
    // s.
    Run(1.0);
    EXPECT_NEAR(X(label), 0.0f, 1e-3f);
}

TEST_F(UiAnimMoves, LoopingMovesGoThereAndBackOnTheChosenAxisAndPlace) {
    struct Case {
        bool y_axis;
        bool world;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        Object& o = Box("Mover", {0.0f, 0.0f});
        if (c.y_axis) {
            auto& move = o.add_component<AniMoveY>();
            move.m_MoveY = 40.0f;
            move.m_Speed = 1.0f;
            move.m_WolrdRect = c.world;
        } else {
            auto& move = o.add_component<AniMoveX>();
            move.m_MoveX = 40.0f;
            move.m_Speed = 1.0f;
            move.m_WolrdRect = c.world;
        }
        // Reads the coordinate from the place the flag picks, local_position with m_WolrdRect and
        // anchored_position without, and checks at each sample that the other place has stayed at
        // zero.
        auto moved = [&] {
            const Vec2 at = c.world ? o.local_position().xy() : o.rect()->anchored_position;
            const Vec2 other = c.world ? o.rect()->anchored_position : o.local_position().xy();
            EXPECT_EQ(other, (Vec2{})) << c.y_axis << c.world;
            return c.y_axis ? at.y : at.x;
        };
        // The easing gives 1 - (1 - 0.5)^2 = 0.75, and 0.75 * 40 = 30.
        Run(0.5);  // out-quad: three quarters of the way at half time
        EXPECT_NEAR(moved(), 30.0f, 1e-3f) << c.y_axis << c.world;
        Run(0.5);
        EXPECT_NEAR(moved(), 40.0f, 1e-3f) << c.y_axis << c.world;
        Run(1.0);
        EXPECT_NEAR(moved(), 0.0f, 1e-3f) << c.y_axis << c.world;
        engine.destroy(o);
        engine.run_frame();
    }
}

TEST_F(UiAnimMoves, RotationSpinsPastAFullTurnAndRepeatsWhileTheGameIsPaused) {
    Object& wheel = engine.create_object("Wheel");
    auto& spin = wheel.add_component<AniRotation>();
    spin.m_RotaTime = 1.0f;
    spin.m_Angle = 720.0f;
    // Scaled time stands still from here on, so the wheel turns only if the spin runs on unscaled
    // time. The 576 degrees after 0.8 s (720 * 0.8) also show that the angle is not wrapped at
    // 360.
    engine.clock().set_time_scale(0.0f);
    Run(0.8);
    EXPECT_NEAR(wheel.transform().local_rotation, 576.0f, 0.01f);
    Run(0.4);  // 0.2 s into the second turn
    EXPECT_NEAR(wheel.transform().local_rotation, 144.0f, 0.01f);
}

TEST_F(UiAnimMoves, BounceHopsSquashesStretchesAndStartsItsNextCycleWhenItLands) {
    Object& frog = engine.create_object("Frog");
    // The odd z scale shows whether squash and stretch leave z alone; it is checked at every mark.
    frog.set_local_scale({1.0f, 1.0f, 2.0f});
    frog.add_component<AniBounce>();
    // A cycle lasts 0.8 s: down by 0.3 s, squashed from 0.2 to 0.4 s, stretched from 0.5 to
    // 0.7 s, back up from 0.5 to 0.8 s. Marks are taken where a value has settled.
    struct Mark {
        double at;
        std::optional<float> z;
        std::optional<Vec2> scale;
    };
    const Vec2 rest{1.0f, 1.0f}, squashed{0.3f, 0.3f}, stretched{0.2f, 0.4f};
    // Marks past 0.8 s belong to later cycles: 1.10 is 0.3 s into the second, 1.90 is 0.3 s into
    // the third. The scale is not reset on landing, so at 1.00 the frog is still stretched, not at
    // rest.
    const Mark marks[] = {
        {0.20, std::nullopt, rest},      {0.30, 0.5f, std::nullopt},      {0.40, std::nullopt, squashed},
        {0.50, 0.5f, squashed},          {0.70, std::nullopt, stretched}, {0.80, 1.0f, stretched},
        {1.00, std::nullopt, stretched}, {1.10, 0.5f, std::nullopt},      {1.20, std::nullopt, squashed},
        {1.60, 1.0f, stretched},         {1.90, 0.5f, std::nullopt},
    };
    double now = 0.0;
    for (const Mark& m : marks) {
        Run(m.at - now);
        now = m.at;
        if (m.z) {
            EXPECT_NEAR(frog.local_position().z, *m.z, 1e-4f) << m.at;
        }
        if (m.scale) {
            EXPECT_NEAR(frog.local_scale().x, m.scale->x, 1e-4f) << m.at;
            EXPECT_NEAR(frog.local_scale().y, m.scale->y, 1e-4f) << m.at;
        }
        EXPECT_EQ(frog.local_scale().z, 2.0f) << m.at;
    }
}

TEST_F(UiAnimMoves, CloudsDriftWithHalfAPassBetweenThemForEver) {
    Object& cloud1 = engine.create_object("Cloud1");
    cloud1.set_local_position({-50.0f, 10.0f, 3.0f});
    Object& cloud2 = engine.create_object("Cloud2");
    cloud2.set_local_position({-100.0f, 20.0f, 0.0f});
    auto& drift = engine.create_object("Clouds").add_component<AniTitleCloud>();
    drift.m_Cloud1 = &cloud1;
    drift.m_Cloud2 = &cloud2;
    // Cloud1 first covers -50 to 100 in 1 s. It then takes over Cloud2's start, x and y but not z,
    // and from there needs 2 s for each pass of 200, as Cloud2 does from the beginning.
    drift.m_MoveX = 100.0f;
    drift.m_Speed = 1.0f;
    struct Mark {
        double at;
        Vec3 cloud1;
        Vec3 cloud2;
    };
    // Cloud1 wraps at 1 s and 3 s, so at 2.5 s it is at -100 + 100 * 1.5 = 50, and at 7 s it has
    // just wrapped again. Cloud2 wraps at 2, 4 and 6 s.
    const Mark marks[] = {
        {0.5, {25.0f, 10.0f, 3.0f}, {-50.0f, 20.0f, 0.0f}},
        {1.0, {-100.0f, 20.0f, 3.0f}, {0.0f, 20.0f, 0.0f}},
        {2.0, {0.0f, 20.0f, 3.0f}, {-100.0f, 20.0f, 0.0f}},
        {2.5, {50.0f, 20.0f, 3.0f}, {-50.0f, 20.0f, 0.0f}},
        {7.0, {-100.0f, 20.0f, 3.0f}, {0.0f, 20.0f, 0.0f}},
    };
    double now = 0.0;
    for (const Mark& m : marks) {
        Run(m.at - now);
        now = m.at;
        for (const auto& [cloud, expected] : {std::pair{&cloud1, m.cloud1}, std::pair{&cloud2, m.cloud2}}) {
            EXPECT_NEAR(cloud->local_position().x, expected.x, 1e-3f) << cloud->name() << " at " << m.at;
            EXPECT_EQ(cloud->local_position().y, expected.y) << cloud->name() << " at " << m.at;
            EXPECT_EQ(cloud->local_position().z, expected.z) << cloud->name() << " at " << m.at;
        }
    }
}

TEST_F(UiAnimMoves, CanvasFadePulsesTheGroupBetweenItsAlphaAndTheTarget) {
    Object& panel = Box("Panel", {0.0f, 0.0f});
    auto& group = panel.add_component<CanvasGroup>();
    auto& fade = panel.add_component<AniCanvasFade>();
    fade.m_FadeValue = 0.2f;
    fade.m_Speed = 1.0f;
    // Samples fall on the turning points, where the alpha does not depend on the easing; the third
    // shows that the pulse repeats.
    Run(1.0);
    EXPECT_NEAR(group.alpha(), 0.2f, 1e-4f);
    Run(1.0);
    EXPECT_NEAR(group.alpha(), 1.0f, 1e-4f);
    Run(1.0);
    EXPECT_NEAR(group.alpha(), 0.2f, 1e-4f);
}

}  // namespace
}  // namespace gb::game
