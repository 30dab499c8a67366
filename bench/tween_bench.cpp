// One frame of 1,000 running tweens, the most a busy scene of the game keeps alive.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/engine.h"

namespace gb {
namespace {

constexpr int kTweens = 1000;

// Endless loops keep all the tweens running, so every iteration advances the same 1,000. At 0.02 s
// a step, a one-second move takes 50 iterations per pass.
void BM_AdvanceThousandMoves(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < kTweens; ++i) {
        Object& object = engine.create_object("Tweened");
        engine.tweens()
            .move(object, {static_cast<float>(i), 1.0f, 0.0f}, 1.0f)
            .loops(kEndless, LoopType::Yoyo);
    }
    for (auto _ : state)
        engine.tweens().advance(0.02f, 0.02f);
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_AdvanceThousandMoves);

void BM_AdvanceThousandValueTweens(benchmark::State& state) {
    Engine engine;
    Object& owner = engine.create_object("Owner");
    // Given its full size up front and never resized: the tweens below keep the address of their
    // element and lambdas that refer to it, which a reallocation would leave dangling.
    std::vector<float> values(kTweens, 0.0f);
    for (float& value : values) {
        engine.tweens()
            .to_float(
                owner, &value, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
            .ease(Ease::InOutSine)
            .loops(kEndless, LoopType::Restart);
    }
    for (auto _ : state)
        engine.tweens().advance(0.02f, 0.02f);
    benchmark::DoNotOptimize(values.data());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_AdvanceThousandValueTweens);

}  // namespace
}  // namespace gb
