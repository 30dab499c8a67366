// Tweens and delayed calls made again and again, as walking and fades do every few frames:
// once the pools are warm, making, running and ending them allocates nothing.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/alloc/allocation_counter.h"

namespace gb {
namespace {

class Blinker : public Component {
public:
    Blinker() : Component("Blinker") {
        bind_method("Blink", [this] { ++blinks; });
    }
    int blinks = 0;
};

// A scale turn, a move and a value tween with a wide capture, plus a delayed call, each frame.
void Churn(Engine& engine, Object& object, Blinker& blinker, int frames) {
    float value = 0.0f;
    float side_written = 0.0f;  // with value, a capture too wide for std::function's own buffer
    for (int i = 0; i < frames; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        engine.tweens().scale_x(object, side, 0.05f);
        engine.tweens().local_move_y(object, side, 0.05f);
        engine.tweens().to_float(
            object, &value, [&value] { return value; },
            [&value, &side_written, side](float v) {
                value = v;
                side_written = side;
            },
            side, 0.05f);
        blinker.Invoke("Blink", 0.03f);
        engine.run_frame();
    }
}

TEST(TweenAllocations, MakingAndEndingTweensAndDelayedCallsAllocatesNothingOnceWarm) {
    if (!test::allocation_counting_available()) GTEST_SKIP() << "the sanitizer keeps its own operator new";
    Engine engine;
    Object* object = nullptr;
    Blinker* blinker = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        object = &e.create_object("Walker");
        blinker = &object->add_component<Blinker>();
    });
    engine.run_frame();
    Churn(engine, *object, *blinker, 100);

    test::reset_allocation_count();
    test::set_allocation_counting(true);
    Churn(engine, *object, *blinker, 300);
    test::set_allocation_counting(false);
    EXPECT_EQ(test::allocations_counted(), 0);
    engine.run_frames(10);
    EXPECT_GT(blinker->blinks, 300) << "the delayed calls ran";
    EXPECT_FLOAT_EQ(object->local_scale().x, -1.0f) << "the last turn landed";
}

}  // namespace
}  // namespace gb
