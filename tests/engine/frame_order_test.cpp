/*
 * Pins down the order of work inside one frame and which frame new work joins. Each test lets its
 * callbacks append to a shared trace and compares the whole list, so a missing, extra or misplaced
 * call fails alike. The trace is declared before the engine because components still record while
 * the engine is torn down.
 */
#include <gtest/gtest.h>

#include "tests/support/trace.h"

namespace gb {
namespace {

using test::Trace;
using test::TraceComponent;

// One frame in the documented order: posted platform work, pending starts, fixed
// steps, update, delayed calls, late update, then deferred destruction.
TEST(FrameOrder, OneFrameRunsItsStepsInTheDocumentedOrder) {
    Trace trace;
    Engine engine;
    engine.build_scene("Fixture", [](Engine&) {});
    auto& c = engine.create_object("A").add_component<TraceComponent>(trace, "a");
    c.trace_updates = true;
    trace.clear();
    engine.post([&] { trace.push_back("posted"); });
    c.Invoke("Ping", 0.0f);
    // Marked for destruction before the frame even begins, the object still gets its start, its
    // updates and its delayed call, because the removal waits for the end of the frame.
    engine.destroy(c.object());
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"posted", "a:Start", "a:FixedUpdate", "a:Update", "a:Ping", "a:LateUpdate",
                            "a:OnDisable", "a:OnDestroy"}));
}

TEST(FrameOrder, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    Trace trace;
    Engine engine;
    // If the inner job ran in the same drain, work that posts itself again would keep the frame
    // from ending.
    engine.post([&] {
        trace.push_back("first");
        engine.post([&] { trace.push_back("second"); });
    });
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"first"}));
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"first", "second"}));
}

// A component created during another's update joins the next frame, after its start.
TEST(FrameOrder, ComponentsCreatedDuringUpdateJoinOnTheNextFrame) {
    Trace trace;
    Engine engine;
    struct Spawner : Component {
        Spawner(Trace& t) : Component("Spawner"), trace(t) {}
        void Update() override {
            // Update runs in both frames, and this keeps it to one child.
            if (spawned) return;
            spawned = true;
            engine().create_object("Child").add_component<TraceComponent>(trace, "child").trace_updates =
                true;
        }
        Trace& trace;
        bool spawned = false;
    };
    engine.build_scene("Fixture", [&](Engine& e) { e.create_object("S").add_component<Spawner>(trace); });
    engine.run_frame();
    // Awake and OnEnable ran inside add_component, but the frame that made the child gives it
    // neither Start nor LateUpdate.
    EXPECT_EQ(trace, (Trace{"child:Awake", "child:OnEnable"}));
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"child:Awake", "child:OnEnable", "child:Start", "child:FixedUpdate",
                            "child:Update", "child:LateUpdate"}));
}

}  // namespace
}  // namespace gb
