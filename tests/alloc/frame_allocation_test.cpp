#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/alloc/allocation_counter.h"

namespace gb {
namespace {

constexpr int kFrames = 300;

// Turns the walker round at either end of its beat and switches a row of the panel on and
// off, so the UI list is rebuilt and trigger pairs enter, stay and exit all the time.
class Patrol : public Component {
public:
    Patrol(Rigidbody2D& body, Object& row) : Component("Patrol"), body_(body), row_(row) {}
    void Update() override {
        const float x = object().position().x;
        if (x > 6.0f) body_.set_velocity({-4.0f, 0.0f});
        if (x < -6.0f) body_.set_velocity({4.0f, 0.0f});
        if (++frames_ % 7 == 0) row_.set_active(!row_.active_self());
    }

private:
    Rigidbody2D& body_;
    Object& row_;
    int frames_ = 0;
};

class Sensor : public Component {
public:
    Sensor() : Component("Sensor") {}
    void OnTriggerEnter2D(Collider2D&) override { ++events; }
    void OnTriggerStay2D(Collider2D&) override { ++events; }
    void OnTriggerExit2D(Collider2D&) override { ++events; }
    int events = 0;
};

Object& Node(Engine& e, const char* name, Object& parent, Vec2 at) {
    Object& node = e.create_object(name, &parent);
    node.make_rect().anchored_position = at;
    return node;
}

// A canvas with a panel, a button and a closed window; trigger areas crossed by a walker that
// slides along a wall; taps on the panel. (A click calls its handler by name, which copies it.)
TEST(FrameAllocations, AWarmFrameOfUiPhysicsTriggersAndTapsAllocatesNothing) {
    if (!test::allocation_counting_available()) GTEST_SKIP() << "the sanitizer keeps its own operator new";
    Engine engine;
    Sensor* sensor = nullptr;
    Object* panel = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& canvas = e.create_object("Canvas");
        canvas.make_rect();
        canvas.add_component<Canvas>();
        panel = &Node(e, "Panel", canvas, {0, 0});
        panel->add_component<Image>("panel");
        Object* row = nullptr;
        for (int i = 0; i < 20; ++i) {
            row = &Node(e, "Row", *panel, {0.0f, static_cast<float>(i) * 40.0f});
            row->add_component<Text>("row");
        }
        Object& button = Node(e, "Button", *panel, {300, 300});
        button.add_component<Image>("button");
        button.add_component<Button>();
        Object& window = Node(e, "Window", canvas, {0, 0});
        for (int i = 0; i < 30; ++i)
            Node(e, "Line", window, {0, 0}).add_component<Text>("line");
        window.set_active(false);

        for (int i = -3; i <= 3; ++i) {
            Object& area = e.create_object("Area");
            area.set_position({static_cast<float>(i) * 2.0f, 0.0f, 0.0f});
            area.add_component<BoxCollider2D>(Vec2{1.5f, 3.0f}).set_trigger(true);
            sensor = &area.add_component<Sensor>();
        }
        e.create_object("Wall").add_component<BoxCollider2D>(Vec2{20.0f, 1.0f}).set_offset({0.0f, -1.0f});
        Object& walker = e.create_object("Walker");
        auto& body = walker.add_component<Rigidbody2D>();
        body.set_velocity({4.0f, -1.0f});
        walker.add_component<CircleCollider2D>(0.4f);
        walker.add_component<Patrol>(body, *row);
    });
    const Vec2 panel_centre = UiSystem::kReferenceSize * 0.5f;
    ASSERT_EQ(engine.ui().hit_test(panel_centre), panel);
    const Vec2 on_screen = engine.ui().canvas_to_screen(panel_centre);
    auto play = [&] {
        for (int i = 0; i < kFrames; ++i) {
            if (i % 10 == 0) engine.ui().push_pointer({0, PointerPhase::Down, on_screen});
            if (i % 10 == 1) engine.ui().push_pointer({0, PointerPhase::Up, on_screen});
            engine.run_frame();
        }
    };
    play();
    const int events_warm = sensor->events;
    test::reset_allocation_count();
    test::set_allocation_counting(true);
    play();
    test::set_allocation_counting(false);
    EXPECT_EQ(test::allocations_counted(), 0);
    // What was counted did the work it stands for.
    EXPECT_GT(sensor->events, events_warm);
}

}  // namespace
}  // namespace gb
