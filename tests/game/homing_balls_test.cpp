// The frog's balls: a homing ball catches a hero who runs, keeps to its speed limit on each
// axis, breaks when its time is up and goes back to the pool of 30, which never grows.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/acid_ball_pool.h"
#include "game/battle/ball_sprites.h"
#include "game/battle/homing_controller.h"

namespace gb::game {
namespace {

struct BallScene {
    BallScene() {
        hero.set_position({2.0f, 1.5f, 0.0f});
        pool.Build();
    }
    Engine engine;
    Object& hero = engine.create_object("Player");
    AcidBallPool& pool = engine.create_object("AcidBalls").add_component<AcidBallPool>();
};

// A ball's radius (0.25) and the hero's half width (0.3): nearer than this, they touch.
constexpr float TOUCH = 0.55f;

float Distance(const Object& a, const Object& b) {
    const Vec3 d = a.position() - b.position();
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// The thrusts and limits of the frog's homing volleys, each against a hero running sideways.
TEST(HomingBalls, EachVolleyBallReachesARunningHeroKeepsItsLimitAndReturnsToThePool) {
    struct Throw {
        float thrust, limit;
    };
    for (const Throw t : {Throw{5, 5}, Throw{15, 7}, Throw{25, 10}, Throw{35, 15}}) {
        SCOPED_TRACE(t.thrust);
        BallScene s;
        homingController* ball = s.pool.Take({0.0f, 0.0f, 0.0f}, BALL_ACID);
        ASSERT_NE(ball, nullptr);
        ball->PUB_SET_ON_FlagHoming(nullptr, t.thrust, t.limit, 4.0f);
        auto* body = ball->object().get_component<Rigidbody2D>();
        float closest = Distance(ball->object(), s.hero);
        float fastest_axis = 0.0f;
        for (int frame = 0; frame < 200; ++frame) {  // 4 s of 0.02 s frames
            s.hero.set_position(s.hero.position() + Vec3{0.02f * 1.5f, 0.0f, 0.0f});
            s.engine.run_frame();
            closest = std::min(closest, Distance(ball->object(), s.hero));
            fastest_axis = std::max({fastest_axis, std::abs(body->velocity().x), std::abs(body->velocity().y)});
        }
        EXPECT_LT(closest, TOUCH);
        EXPECT_LE(fastest_axis, t.limit + 1e-4f);
        s.engine.run_seconds(0.1);
        EXPECT_FALSE(ball->m_FlagHoming);
        EXPECT_EQ(ball->object().get_component<SpriteRenderer>()->sprite(), BALL_BREAK);
        s.engine.run_seconds(0.2);
        EXPECT_EQ(s.pool.PUB_AliveCount(), 0);
    }
}

// The limit holds per axis, so a ball flying on the diagonal goes faster than the limit.
TEST(HomingBalls, TheLimitIsPerAxisSoADiagonalBallExceedsItOverall) {
    BallScene s;
    s.hero.set_position({100.0f, 100.0f, 0.0f});
    homingController* ball = s.pool.Take({0.0f, 0.0f, 0.0f}, BALL_ACID);
    ball->PUB_SET_ON_FlagHoming(nullptr, 35.0f, 5.0f, 4.0f);
    s.engine.run_seconds(1.0);
    const Vec2 v = ball->object().get_component<Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, 5.0f, 1e-3f);
    EXPECT_NEAR(v.y, 5.0f, 1e-3f);
    EXPECT_GT(v.length(), 5.0f * 1.41f);
}

// Thirty balls out at once, a thirty-first asked for: none is made; a broken one is taken again.
TEST(HomingBalls, ThePoolNeverHoldsMoreThanThirtyAndReusesBrokenBalls) {
    BallScene s;
    std::vector<homingController*> out;
    for (int i = 0; i < AcidBallPool::MAX_ACIDBALL; ++i) {
        homingController* ball = s.pool.Take({0.0f, 0.0f, 0.0f}, i % 2 ? BALL_SUPER : BALL_ACID);
        ASSERT_NE(ball, nullptr);
        out.push_back(ball);
    }
    EXPECT_EQ(s.pool.Take({0.0f, 0.0f, 0.0f}, BALL_ACID), nullptr);
    EXPECT_EQ(s.pool.PUB_AliveCount(), AcidBallPool::MAX_ACIDBALL);
    EXPECT_EQ(s.engine.find("AcidBalls")->children().size(), size_t{AcidBallPool::MAX_ACIDBALL});
    out[7]->PUB_SET_ON_FlagHoming(nullptr, 5.0f, 5.0f, 0.5f);
    s.engine.run_seconds(0.8);
    EXPECT_EQ(s.pool.PUB_AliveCount(), AcidBallPool::MAX_ACIDBALL - 1);
    homingController* again = s.pool.Take({1.0f, 1.0f, 0.0f}, BALL_SUPER);
    EXPECT_EQ(again, out[7]);
    EXPECT_EQ(again->object().get_component<SpriteRenderer>()->sprite(), BALL_SUPER);
    EXPECT_EQ(s.engine.find("AcidBalls")->children().size(), size_t{AcidBallPool::MAX_ACIDBALL});
}

}  // namespace
}  // namespace gb::game
