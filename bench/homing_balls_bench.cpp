// One frame with every one of the frog's 30 balls out and homing on a hero who runs in a
// circle: the frame cost of the battle's busiest moment, without drawing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.h"
#include "game/battle/acid_ball_pool.h"
#include "game/battle/ball_sprites.h"
#include "game/battle/homing_controller.h"

namespace gb::game {
namespace {

void BM_FrameWithThirtyHomingBalls(benchmark::State& state) {
    Engine engine;
    Object* hero = nullptr;
    AcidBallPool* pool = nullptr;
    engine.build_scene("Bench", [&](Engine& e) {
        hero = &e.create_object("Player");
        pool = &e.create_object("AcidBalls").add_component<AcidBallPool>();
        pool->Build();
    });
    engine.run_frame();
    // A lifetime longer than the run, so every ball stays out.
    for (int i = 0; i < AcidBallPool::MAX_ACIDBALL; ++i) {
        const float angle = static_cast<float>(i) * 0.21f;
        homingController* ball = pool->Take({std::cos(angle) * 6.0f, std::sin(angle) * 6.0f, 0.0f}, BALL_ACID);
        ball->PUB_SET_ON_FlagHoming(nullptr, 15.0f, 7.0f, 1.0e6f);
    }
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.02f;
        hero->set_position({std::cos(t) * 3.0f, std::sin(t) * 3.0f, 0.0f});
        engine.run_frame();
    }
    if (pool->PUB_AliveCount() != AcidBallPool::MAX_ACIDBALL) state.SkipWithError("a ball went back early");
}
BENCHMARK(BM_FrameWithThirtyHomingBalls);

}  // namespace
}  // namespace gb::game
