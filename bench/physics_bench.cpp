// One fixed physics step of a field: 200 trigger areas on a grid and 20 walkers crossing it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"

namespace gb {
namespace {

// Counts the trigger callbacks of one area. Enter, stay and exit share a single counter, so the
// benchmark reports calls made and not how they divide.
class Listener : public Component {
public:
    Listener() : Component("Listener") {}
    void OnTriggerEnter2D(Collider2D&) override { ++events; }
    void OnTriggerStay2D(Collider2D&) override { ++events; }
    void OnTriggerExit2D(Collider2D&) override { ++events; }
    int64_t events = 0;
};

constexpr int kGrid = 20;  // 20 × 10 areas, 2 units apart
constexpr float kSpacing = 2.0f;

void BM_PhysicsStepTriggerField(benchmark::State& state) {
    Engine engine;
    std::vector<Object*> walkers;
    std::vector<Listener*> listeners;
    engine.build_scene("Bench", [&](Engine& e) {
        for (int i = 0; i < kGrid * 10; ++i) {
            Object& area = e.create_object("Area");
            // The remainder picks the column and the quotient the row: area 47 lands in column 7,
            // row 2, at (14, 4).
            area.set_position(
                {static_cast<float>(i % kGrid) * kSpacing, static_cast<float>(i / kGrid) * kSpacing, 0});
            if (i % 2 == 0) {
                area.add_component<BoxCollider2D>(Vec2{1.5f, 1.5f}).set_trigger(true);
            } else {
                area.add_component<CircleCollider2D>(0.8f).set_trigger(true);
            }
            listeners.push_back(&area.add_component<Listener>());
        }
        for (int i = 0; i < 20; ++i) {
            Object& walker = e.create_object("Walker");
            walker.set_position({static_cast<float>(i), static_cast<float>(i % 10) * kSpacing, 0});
            // The heading is in radians, and 0.7 per walker spreads the directions while each
            // keeps a speed of 4. Walker 1 gets about (3.06, 2.58), the same on every run.
            const float heading = static_cast<float>(i) * 0.7f;
            walker.add_component<Rigidbody2D>().set_velocity(
                {4.0f * std::cos(heading), 4.0f * std::sin(heading)});
            walker.add_component<CircleCollider2D>(0.4f);
            walkers.push_back(&walker);
        }
    });
    PhysicsWorld& world = engine.physics();
    const float width = kGrid * kSpacing;
    const float height = 10 * kSpacing;
    for (auto _ : state) {
        world.step(kFixedStep);
        // Walkers leaving the field come back on the other side: teleports, like a warp.
        for (Object* w : walkers) {
            Vec3 p = w->position();
            // std::fmod keeps the sign of its first argument, so the width is added first: -0.5
            // becomes 39.5, and 40.3 becomes 0.3. This holds for walkers less than one field
            // outside.
            p.x = std::fmod(p.x + width, width);
            p.y = std::fmod(p.y + height, height);
            w->set_position(p);
        }
    }
    // Added up after the timed loop and divided by the iterations, so the counter costs nothing in
    // the measurement and can be compared between runs of different length.
    int64_t events = 0;
    for (const Listener* l : listeners)
        events += l->events;
    state.counters["trigger_calls_per_step"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PhysicsStepTriggerField)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb
