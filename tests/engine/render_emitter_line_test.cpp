/*
 * Tests three render components through their public state, without drawing anything. The emitter
 * tests run frames and check particle count, motion, lifetime and cap, then that particle draws
 * follow the engine's seed without disturbing the game's random sequence. The line and sprite
 * tests check bounds handling and when a component counts as visible.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/log_capture.h"

namespace gb {
namespace {

struct EmitterFixture : ::testing::Test {
    Engine engine{42};
    ParticleEmitter* dust = nullptr;
    void SetUp() override {
        engine.build_scene("Fixture", [&](Engine& e) {
            Object& feet = e.create_object("Footsteps");
            feet.set_position({2.0f, 3.0f, 0.0f});
            dust = &feet.add_component<ParticleEmitter>();
            dust->set_rate(50.0f);
            dust->set_lifetime(0.5f);
            dust->set_speed(2.0f);
        });
    }
};

TEST_F(EmitterFixture, EmitsAtItsRateLivesItsLifetimeAndStoppingLetsTheLastOnesFade) {
    dust->play();
    // At 50 particles a second, ten frames give ten particles, so a frame lasts 0.02 s. None has
    // reached its 0.5 s lifetime yet.
    engine.run_frames(10);
    ASSERT_EQ(dust->particles().size(), 10u);
    for (const Particle& p : dust->particles()) {
        EXPECT_NEAR(p.velocity.length(), 2.0f, 1e-4f);
        const Vec2 travelled = p.position - Vec2{2.0f, 3.0f};
        // A particle starts at the emitter's position and flies straight at constant speed, so its
        // distance is speed times age.
        EXPECT_NEAR(travelled.length(), 2.0f * p.age, 1e-4f);
    }
    engine.run_frames(40);
    EXPECT_EQ(dust->particles().size(), 25u) << "50 a second living 0.5 s";
    dust->stop();
    EXPECT_FALSE(dust->is_playing());
    EXPECT_TRUE(dust->is_alive());
    // 25 frames of 0.02 s are one full lifetime, enough for the youngest particle to die after the
    // stop.
    engine.run_frames(25);
    EXPECT_FALSE(dust->is_alive());
}

TEST_F(EmitterFixture, StandsStillWhilePausedAndNeverExceedsItsCap) {
    dust->set_max_particles(8);
    dust->play();
    // 20 frames are 0.4 s, shorter than a lifetime, so without the cap there would be 20
    // particles.
    engine.run_frames(20);
    EXPECT_EQ(dust->particles().size(), 8u);
    const std::vector<Particle> before = dust->particles();
    engine.clock().set_time_scale(0.0f);
    engine.run_frames(5);
    ASSERT_EQ(dust->particles().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(dust->particles()[i].position, before[i].position);
}

// Takes draws from the engine's own generator first, then emits five particles at once, and
// returns their velocities. Callers vary the two arguments to see which of them the particles
// depend on.
std::vector<Vec2> first_directions(uint64_t seed, int draws_before) {
    Engine engine(seed);
    ParticleEmitter* emitter = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        emitter = &e.create_object("Sparkle").add_component<ParticleEmitter>();
    });
    for (int i = 0; i < draws_before; ++i)
        engine.random().range_int(0, 100);
    emitter->emit(5);
    std::vector<Vec2> directions;
    for (const Particle& p : emitter->particles())
        directions.push_back(p.velocity);
    return directions;
}

TEST(ParticleDraws, RepeatForASeedAndLeaveTheGamesOwnDrawsAlone) {
    EXPECT_EQ(first_directions(3, 0), first_directions(3, 0));
    EXPECT_EQ(first_directions(3, 0), first_directions(3, 7));
    EXPECT_NE(first_directions(3, 0), first_directions(4, 0));
    // The reference engine has the same seed but no emitter. If ten frames of particles used the
    // game's generator, the next draws would differ.
    Engine engine(3);
    Engine reference(3);
    engine.build_scene("Fixture",
                       [](Engine& e) { e.create_object("Sparkle").add_component<ParticleEmitter>().play(); });
    engine.run_frames(10);
    EXPECT_EQ(engine.random().range_int(0, 1000000), reference.random().range_int(0, 1000000));
}

TEST(LineRenderer, PointsOutsideTheLineAreReportedAndIgnored) {
    Engine engine;
    LineRenderer* line = nullptr;
    engine.build_scene("Fixture",
                       [&](Engine& e) { line = &e.create_object("Line").add_component<LineRenderer>(); });
    line->set_point_count(2);
    // Point 0 is never set and is expected at the origin, so new points start at zero.
    line->set_point(1, {4.0f, 5.0f, 0.0f});
    test::LogCapture log;
    line->set_point(2, {9.0f, 9.0f, 0.0f});
    line->set_point(-1, {9.0f, 9.0f, 0.0f});
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(line->points(), (std::vector<Vec3>{{0.0f, 0.0f, 0.0f}, {4.0f, 5.0f, 0.0f}}));
    EXPECT_EQ(line->point(7), (Vec3{}));
    EXPECT_TRUE(line->visible());
    // A negative count is treated as zero, and a line without points is not visible.
    line->set_point_count(-3);
    EXPECT_EQ(line->point_count(), 0);
    EXPECT_FALSE(line->visible());
}

TEST(SpriteRenderer, IsDrawnOnlyWhileEnabledOnAnActiveObject) {
    Engine engine;
    SpriteRenderer* body = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        body = &e.create_object("Hero").add_component<SpriteRenderer>("hero_0");
    });
    // Each condition is restored before the next one is broken, so every check depends on a single
    // cause.
    EXPECT_TRUE(body->visible());
    body->set_enabled(false);
    EXPECT_FALSE(body->visible());
    body->set_enabled(true);
    body->object().set_active(false);
    EXPECT_FALSE(body->visible());
    body->object().set_active(true);
    body->set_sprite("");
    EXPECT_FALSE(body->visible());
}

}  // namespace
}  // namespace gb
