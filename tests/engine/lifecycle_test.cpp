/*
 * Checks when components awake, start, switch on and off and are destroyed. Each test builds a
 * scene or loads one, drives it through activation, destruction or frames, and compares the
 * callbacks recorded in the trace. Where only the later events matter, the trace is cleared first
 * to drop those of the setup. Updates are recorded only for components that set trace_updates,
 * which keeps the other lists short.
 */
#include <gtest/gtest.h>

#include "tests/support/trace.h"

namespace gb {
namespace {

using test::Trace;
using test::TraceComponent;

TEST(Lifecycle, SceneStartAwakesEverythingBeforeAnyStartEvenOnInactiveObjects) {
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& a = e.create_object("A");
        a.add_component<TraceComponent>(trace, "a");
        Object& hidden = e.create_object("Hidden", &a);
        // Switched off before its component is added, so the component awakes and starts but never
        // gets OnEnable.
        hidden.set_active(false);
        hidden.add_component<TraceComponent>(trace, "hidden");
        e.create_object("B").add_component<TraceComponent>(trace, "b");
    });
    // Awake and OnEnable come in pairs, object by object in order of creation; the starts follow
    // only once the whole scene is awake, so a Start may count on what any Awake has set up.
    EXPECT_EQ(trace, (Trace{"a:Awake", "a:OnEnable", "hidden:Awake", "b:Awake", "b:OnEnable", "a:Start",
                            "hidden:Start", "b:Start"}));
}

TEST(Lifecycle, ObjectsCreatedDuringPlayAwakeAtOnceAndStartBeforeTheirFirstUpdate) {
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;
    engine.build_scene("Fixture", [](Engine&) {});
    auto& c = engine.create_object("Late").add_component<TraceComponent>(trace, "late");
    c.trace_updates = true;
    // Once the scene is built, adding a component awakes and enables it within the call, while
    // Start waits for the next frame.
    EXPECT_EQ(trace, (Trace{"late:Awake", "late:OnEnable"}));
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"late:Awake", "late:OnEnable", "late:Start", "late:FixedUpdate", "late:Update",
                            "late:LateUpdate"}));
}

TEST(Lifecycle, DeactivatingAParentDisablesActiveDescendantsAndReactivatingNeverStartsAgain) {
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;
    Object* parent = nullptr;
    engine.build_scene("Fixture", [&](Engine& e) {
        parent = &e.create_object("Parent");
        Object& on = e.create_object("On", parent);
        on.add_component<TraceComponent>(trace, "on");
        Object& off = e.create_object("Off", parent);
        // This child is off in its own right, so switching the parent off and on must not touch
        // it.
        off.set_active(false);
        off.add_component<TraceComponent>(trace, "off");
    });
    engine.run_frame();
    trace.clear();
    parent->set_active(false);
    parent->set_active(true);
    engine.run_frame();
    // Both changes are reported at once, in order, and the frame that follows adds no second
    // Start.
    EXPECT_EQ(trace, (Trace{"on:OnDisable", "on:OnEnable"}));
}

TEST(Lifecycle, InactiveObjectsGetNoUpdatesAndAreStillFoundByName) {
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& root = e.create_object("Root");
        Object& panel = e.create_object("Panel", &root);
        panel.add_component<TraceComponent>(trace, "panel").trace_updates = true;
        // Switched off only after the component was added, so its setup has been recorded and has
        // to be cleared below.
        panel.set_active(false);
    });
    trace.clear();
    engine.run_frames(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_NE(engine.find("Panel"), nullptr);
    // A path leads from parent to child, and the search on an object takes a name relative to it;
    // all three ways must reach the same panel.
    EXPECT_NE(engine.find("Root/Panel"), nullptr);
    EXPECT_EQ(engine.find("Root")->find("Panel"), engine.find("Panel"));
}

TEST(Lifecycle, DestructionIsDeferredToTheEndOfTheFrameAndTakesChildrenAndReferences) {
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;
    std::weak_ptr<Object> child_ref;
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& parent = e.create_object("Parent");
        parent.add_component<TraceComponent>(trace, "parent");
        Object& child = e.create_object("Child", &parent);
        child.add_component<TraceComponent>(trace, "child");
        // A weak reference watches the child's lifetime without prolonging it, so it shows when
        // the engine has really let go.
        child_ref = child.weak_from_this();
    });
    engine.run_frame();
    trace.clear();
    engine.destroy(*engine.find("Parent"));
    // The call only marks the parent: no callback has run, and the child is still in memory.
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(child_ref.expired());
    engine.run_frame();
    // Children go before their parent, so a parent's OnDestroy runs after its children's.
    EXPECT_EQ(trace, (Trace{"child:OnDisable", "child:OnDestroy", "parent:OnDisable", "parent:OnDestroy"}));
    EXPECT_TRUE(child_ref.expired());
    EXPECT_EQ(engine.find("Parent"), nullptr);
}

TEST(Lifecycle, LoadingASceneTearsTheOldOneDownOnALaterFrame) {
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;
    engine.register_scene(
        "One", [&](Engine& e) { e.create_object("A").add_component<TraceComponent>(trace, "one"); });
    engine.register_scene(
        "Two", [&](Engine& e) { e.create_object("B").add_component<TraceComponent>(trace, "two"); });
    engine.load_scene("One");
    engine.run_frame();
    // Drops the first scene's own setup, so that the list below holds only the change from One to
    // Two.
    trace.clear();
    auto load = engine.load_scene_async("Two");
    engine.run_frame();
    // The first frame after the request still belongs to the old scene; the second makes the whole
    // change.
    EXPECT_FALSE(load->done);
    EXPECT_EQ(engine.scene_name(), "One");
    engine.run_frame();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(engine.scene_name(), "Two");
    EXPECT_EQ(engine.find("A"), nullptr);
    // The old scene is fully gone before anything of the new one awakes, and the new components
    // start in that same frame.
    EXPECT_EQ(trace, (Trace{"one:OnDisable", "one:OnDestroy", "two:Awake", "two:OnEnable", "two:Start"}));
}

TEST(Lifecycle, TimeScaleZeroStopsFixedStepsButNotUpdate) {
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;
    engine.build_scene("Fixture", [&](Engine& e) {
        e.create_object("A").add_component<TraceComponent>(trace, "a").trace_updates = true;
    });
    engine.clock().set_time_scale(0.0f);
    trace.clear();
    engine.run_frame();
    // FixedUpdate is missing because scaled time brings no fixed step, while Update and LateUpdate
    // run with a delta of zero.
    EXPECT_EQ(trace, (Trace{"a:Update", "a:LateUpdate"}));
    EXPECT_EQ(engine.clock().delta_time(), 0.0f);
    EXPECT_FLOAT_EQ(engine.clock().unscaled_delta_time(), 0.02f);
}

}  // namespace
}  // namespace gb
