// One whole engine frame of a busy scene: 1,000 objects with an updating
// component, 1,000 running tweens and 200 trigger colliders crossed by walkers.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"

namespace gb {
namespace {

// Does next to nothing in Update, so the frame time shows the engine's cost of calling it and not
// the component's own work.
class Ticker : public Component {
public:
    Ticker() : Component("Ticker") {}
    void Update() override { ++ticks; }
    int64_t ticks = 0;
};

void BuildBusyScene(Engine& engine) {
    engine.build_scene("Bench", [](Engine& e) {
        for (int i = 0; i < 1000; ++i) {
            // A grid 40 wide and 25 high: object 85 starts at (5, 2) and its tween heads for (6,
            // 0).
            Object& o = e.create_object("Object");
            o.set_position({static_cast<float>(i % 40), static_cast<float>(i / 40), 0});
            o.add_component<Ticker>();
            // Endless, so no tween finishes and the load stays the same however many frames are
            // measured.
            e.tweens()
                .local_move(o, {static_cast<float>(i % 40) + 1.0f, 0, 0}, 1.0f)
                .loops(kEndless, LoopType::Yoyo);
        }
        // 20 columns by 10 rows, 2 units apart. The boxes are 1.5 wide, which leaves gaps of 0.5
        // between neighbours.
        for (int i = 0; i < 200; ++i) {
            Object& area = e.create_object("Area");
            area.set_position({static_cast<float>(i % 20) * 2.0f, static_cast<float>(i / 20) * 2.0f, 0});
            area.add_component<BoxCollider2D>(Vec2{1.5f, 1.5f}).set_trigger(true);
        }
        // The cosine gives the walkers different horizontal speeds, between -3 and 3, so they do
        // not move in step.
        for (int i = 0; i < 10; ++i) {
            Object& walker = e.create_object("Walker");
            walker.set_position({static_cast<float>(i) * 3.0f, 1.0f, 0});
            walker.add_component<Rigidbody2D>().set_velocity({3.0f * std::cos(static_cast<float>(i)), 1.0f});
            walker.add_component<CircleCollider2D>(0.4f);
        }
    });
}

void BM_EngineFrameBusyScene(benchmark::State& state) {
    Engine engine;
    BuildBusyScene(engine);
    // Runs outside the timed loop, so the work of the first frames is not measured.
    engine.run_frames(5);
    for (auto _ : state)
        engine.run_frame();
    state.counters["tweens"] = static_cast<double>(engine.tweens().alive_count());
}
BENCHMARK(BM_EngineFrameBusyScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb
