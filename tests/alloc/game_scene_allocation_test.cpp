// The real game scene on the first island, past the story's opening: once warm, standing,
// walking with the stick allocate nothing per frame.
#include <gtest/gtest.h>

#include "engine/ui/joystick.h"
#include "tests/alloc/allocation_counter.h"
#include "tests/game/fishing_fixture.h"

namespace gb::game::test {
namespace {

constexpr int kFrames = 300;

class GameSceneAllocations : public FishingFixture {
public:
    Joystick& Stick() { return *Find("Floating Joystick").get_component<Joystick>(); }

    // Allocations over `frames` frames, with `step` run before each.
    template <typename Step>
    int64_t Count(int frames, Step step) {
        gb::test::reset_allocation_count();
        gb::test::set_allocation_counting(true);
        for (int i = 0; i < frames; ++i) {
            step(i);
            engine.run_frame();
        }
        gb::test::set_allocation_counting(false);
        return gb::test::allocations_counted();
    }
    // Walks round a small square with the stick, a quarter of the period each way.
    static void Walk(Joystick& stick, int hold, int frame) {
        static constexpr Vec2 kWays[] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}};
        stick.drag(hold, kWays[(frame / 25) % 4] * stick.radius());
    }
};

// Off until the scene's remaining sources are gone: creating a plain tween (its driver and
// std::function closures), re-parsing a changed text (the clock, the talk button's caption),
// the slot keys built per save write, and particle spawns. Run it with
// --gtest_also_run_disabled_tests to see what is left.
TEST(GameSceneAllocationsTest, DISABLED_StandingAndWalkingAllocateNothingOnceWarm) {
    if (!gb::test::allocation_counting_available()) GTEST_SKIP() << "the sanitizer keeps its own operator new";
    GameSceneAllocations f;
    f.StartAndSettle();
    f.engine.run_seconds(2.0);
    EXPECT_EQ(f.Count(kFrames, [](int) {}), 0) << "standing";

    Joystick& stick = f.Stick();
    const int hold = stick.press({0.0f, 0.0f});
    f.Count(kFrames, [&](int i) { f.Walk(stick, hold, i); });  // warm-up: every way and animation once
    EXPECT_EQ(f.Count(kFrames, [&](int i) { f.Walk(stick, hold, i); }), 0) << "walking";
    stick.release(hold);
    f.engine.run_seconds(1.0);
}

}  // namespace
}  // namespace gb::game::test
