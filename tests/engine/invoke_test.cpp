/*
 * Checks calls scheduled by method name: when they come due, in what order they run and what ends
 * them. The fixture gives two traced components, and each test schedules calls, advances the
 * engine's clock and compares the trace. Times are multiples of the 0.02-second frame, so a delay
 * of 0.1 comes due on the fifth.
 */
#include <gtest/gtest.h>

#include "tests/support/log_capture.h"
#include "tests/support/trace.h"

namespace gb {
namespace {

using test::Trace;
using test::TraceComponent;

struct InvokeFixture : ::testing::Test {
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;
    TraceComponent* a = nullptr;
    TraceComponent* b = nullptr;
    void SetUp() override {
        engine.build_scene("Fixture", [&](Engine& e) {
            a = &e.create_object("A").add_component<TraceComponent>(trace, "a");
            b = &e.create_object("B").add_component<TraceComponent>(trace, "b");
        });
        // Building the scene has already recorded Awake, OnEnable and Start, which would otherwise
        // lead each expected list.
        trace.clear();
    }
};

TEST_F(InvokeFixture, CallsDueTogetherRunInSchedulingOrderAndAllDuplicatesRun) {
    // b goes first although a was created first, so the order of creation can't explain the
    // result.
    b->Invoke("Ping", 0.1f);
    a->Invoke("Ping", 0.1f);
    a->Invoke("Ping", 0.1f);
    engine.run_seconds(0.08);
    EXPECT_TRUE(trace.empty());
    engine.run_seconds(0.02);
    EXPECT_EQ(trace, (Trace{"b:Ping", "a:Ping", "a:Ping"}));
}

TEST_F(InvokeFixture, ZeroDelayNeverRunsSynchronously) {
    a->Invoke("Ping", 0.0f);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(a->IsInvoking("Ping"));
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"a:Ping"}));
    EXPECT_FALSE(a->IsInvoking("Ping"));
}

TEST_F(InvokeFixture, RepeatingCallsRescheduleAndCancelStopsThem) {
    a->InvokeRepeating("Ping", 0.02f, 0.04f);
    engine.run_seconds(0.1);  // due at 0.02, 0.06, 0.10
    EXPECT_EQ(trace.size(), 3u);
    a->CancelInvoke("Ping");
    // Ten more frames would have brought five further calls, from 0.14 to 0.30, had the cancel
    // left anything scheduled.
    engine.run_seconds(0.2);
    EXPECT_EQ(trace.size(), 3u);
}

TEST_F(InvokeFixture, CallsRunOnInactiveObjectsAndDieWithTheirObject) {
    a->object().set_active(false);
    // Switching the object off has just recorded its OnDisable, which is not what is tested here.
    trace.clear();
    a->Invoke("Ping", 0.02f);
    b->Invoke("Ping", 0.06f);
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"a:Ping"}));
    engine.destroy(b->object());
    // These frames take the clock from 0.02 to 0.08, past the time b's call was due at 0.06.
    engine.run_frames(3);
    EXPECT_EQ(trace, (Trace{"a:Ping", "b:OnDisable", "b:OnDestroy"}));
}

TEST_F(InvokeFixture, ScaledTimeStopsDelayedCalls) {
    a->Invoke("Ping", 0.02f);
    engine.clock().set_time_scale(0.0f);
    engine.run_frames(10);
    EXPECT_TRUE(trace.empty());
    engine.clock().set_time_scale(1.0f);
    // The ten paused frames counted for nothing, so this one brings the first 0.02 seconds of the
    // delay.
    engine.run_frame();
    EXPECT_EQ(trace, (Trace{"a:Ping"}));
}

// A misspelt name fails at the call, loudly, and nothing is left to come due later.
TEST_F(InvokeFixture, ADelayedCallOfAMethodTheComponentLacksIsAnErrorAtTheCall) {
    test::LogCapture log;
    a->Invoke("Pong", 0.1f);
    a->InvokeRepeating("Pnig", 0.1f, 0.1f);
    EXPECT_EQ(log.errors(), 2);
    EXPECT_TRUE(log.contains("Invoke names TraceComponent.Pong on A, which has no such method"));
    EXPECT_TRUE(log.contains("InvokeRepeating names TraceComponent.Pnig on A"));
    EXPECT_FALSE(a->IsInvoking());
    // Runs 0.4 seconds, well past both delays, to show that the rejected calls neither run nor
    // report again.
    engine.run_frames(20);
    EXPECT_EQ(log.errors(), 2);
    EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace gb
