/*
 * Presses buttons by pointer and by key and checks which handlers run and in what order. Pointer
 * input is queued through the fixture and takes effect as the engine runs frames; keys are pushed
 * to the engine's keyboard in the same way. Handlers append to a trace, so missing, extra and
 * misplaced calls all show. The later tests cover handler names, bindings to component methods,
 * what lies on top of a button, and key shortcuts.
 */
#include <gtest/gtest.h>

#include "engine/ui/key_shortcut.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/trace.h"

namespace gb {
namespace {

using test::Trace;
using test::UiFixture;

// Two separate buttons, of which only `ok` records. An empty trace therefore means that `ok` heard
// nothing, even if `other` was pressed.
struct ButtonFixture : UiFixture {
    ButtonFixture()
        : ok(button("Ok", {300, 300}, {200, 100})), other(button("Other", {700, 300}, {200, 100})) {
        ok.on_click().add([this] { trace.push_back("click"); }, "Test.Ok");
        ok.on_pointer_down().add([this] { trace.push_back("down"); });
        ok.on_pointer_up().add([this] { trace.push_back("up"); });
    }
    Trace trace;
    Button& ok;
    Button& other;
};

// The up event goes to the button that took the press, even when the pointer has slid away, and
// comes before the click. A release over a button that was not pressed gives it nothing.
TEST(UiButton, AClickIsAPressAndAReleaseOnTheSameInteractableButton) {
    struct Case {
        const char* name;
        Vec2 press;
        Vec2 release;
        bool interactable;
        Trace expected;
    };
    const Case cases[] = {
        {"tap", {300, 300}, {310, 290}, true, {"down", "up", "click"}},
        {"slid off before release", {300, 300}, {700, 300}, true, {"down", "up"}},
        {"pressed elsewhere", {700, 300}, {300, 300}, true, {}},
        {"not interactable", {300, 300}, {300, 300}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps a held press or a disabled button from leaking into
        // the next.
        ButtonFixture ui;
        ui.ok.set_interactable(c.interactable);
        ui.down(c.press);
        ui.engine.run_frame();
        ui.move(c.release);
        ui.up(c.release);
        ui.engine.run_frame();
        EXPECT_EQ(ui.trace, c.expected);
    }
}

TEST(UiButton, ButtonsThatStopBeingInteractableOrVisibleWhileHeldDoNotClick) {
    ButtonFixture ui;
    ui.down({300, 300});
    ui.engine.run_frame();
    ui.ok.set_interactable(false);
    ui.tap({300, 300});  // the old press ends without a click; the new one meets a dead button
    ui.up({300, 300});
    ui.engine.run_frame();
    // One down only: the press inside the tap does not reach the disabled button, while the press
    // held from before still gets its up.
    EXPECT_EQ(ui.trace, (Trace{"down", "up"}));

    ui.ok.set_interactable(true);
    ui.trace.clear();
    ui.down({300, 300});
    ui.engine.run_frame();
    // Hiding the button while it is held works like disabling it: the press is closed with an up
    // and the click is dropped.
    ui.ok.object().set_active(false);
    ui.up({300, 300});
    ui.engine.run_frame();
    EXPECT_EQ(ui.trace, (Trace{"down", "up"}));
}

TEST(UiButton, ClickHandlersAreNamedAndCanBeAddedAndRemovedWhileTheButtonFires) {
    Trace calls;  // outlives the engine, whose teardown still records
    ButtonFixture ui;
    auto& target = ui.engine.create_object("Target").add_component<test::TraceComponent>(calls, "target");
    ui.engine.run_frame();
    // Drops whatever the target recorded in its first frame, so that only calls made by the button
    // are compared.
    calls.clear();
    ui.other.bind_click(target, "Ping");
    // Captured by reference, because the id is known only once add returns, while the handler
    // needs it later to remove itself.
    UiEvent::Id once = 0;
    once = ui.other.on_click().add(
        [&] {
            calls.push_back("once");
            ui.other.on_click().remove(once);
            ui.other.on_click().remove_named("TraceComponent.Ping");  // removed before its turn: skipped
        },
        "Test.Once");
    ui.other.on_click().add([&] { calls.push_back("last"); }, "Test.Last");
    ui.other.on_click().remove_named("Test.Last");
    ui.other.bind_click(target, "Ping");

    // The same name may appear twice. The names come in the order of adding, which is also the
    // order of the calls.
    EXPECT_EQ(ui.other.on_click().names(),
              (std::vector<std::string>{"TraceComponent.Ping", "Test.Once", "TraceComponent.Ping"}));
    ui.tap({700, 300});
    // The first Ping runs, then "once" removes itself and both Pings by name. The second Ping was
    // still waiting, so it is skipped and the list ends up empty.
    EXPECT_EQ(calls, (Trace{"target:Ping", "once"}));
    EXPECT_TRUE(ui.other.on_click().empty());
}

// A misspelt handler fails when the button is bound, not when a player presses it.
TEST(UiButton, ABindingToAMethodTheTargetLacksIsAnErrorAndBindsNothingAndAnArgumentIsPassedOn) {
    Trace calls;  // outlives the engine, whose teardown still records
    ButtonFixture ui;
    auto& target = ui.engine.create_object("Target").add_component<test::TraceComponent>(calls, "target");
    // Makes "Pick" known to the component as a method taking an int; the two misspelt names below
    // have no such entry.
    target.bind_method_int("Pick", [&](int i) { calls.push_back("pick " + std::to_string(i)); });
    ui.engine.run_frame();
    calls.clear();
    test::LogCapture log;
    // An id of 0 means that nothing was bound. Each failed binding also logs one error, hence two
    // below.
    EXPECT_EQ(ui.other.bind_click(target, "Pnig"), 0);
    EXPECT_EQ(ui.other.on_click().add_method(target, "Pikc", 2, "TraceComponent.Pikc(2)"), 0);
    EXPECT_EQ(log.errors(), 2);
    EXPECT_TRUE(log.contains("a UI binding names TraceComponent.Pnig on Target, which has no such method"));
    EXPECT_TRUE(ui.other.on_click().empty());
    // The 2 is stored with the binding and handed over at each click. The last argument is only
    // the name shown in the list.
    ui.other.on_click().add_method(target, "Pick", 2, "TraceComponent.Pick(2)");
    EXPECT_EQ(ui.other.on_click().names(), std::vector<std::string>{"TraceComponent.Pick(2)"});
    ui.tap({700, 300});
    EXPECT_EQ(calls, Trace{"pick 2"});
}

TEST(UiButton, PressesLandingOnACaptionReachTheButtonBelowItAndBlockersSwallowThem) {
    ButtonFixture ui;
    // The caption is a child of the button and has no button of its own, so a press on it passes
    // up to its parent.
    ui.panel("Caption", {100, 50}, {150, 50}, &ui.ok.object());
    ui.tap({300, 300});
    EXPECT_EQ(ui.trace, (Trace{"down", "up", "click"}));

    ui.trace.clear();
    // This panel is not a child of the button and is added later, so it lies on top. The press
    // stops there instead of falling through to the button behind it.
    ui.panel("Blocker", {540, 960}, {1080, 1920});
    ui.tap({300, 300});
    EXPECT_TRUE(ui.trace.empty());
    EXPECT_EQ(ui.engine.ui().hit_test({300, 300})->name(), "Blocker");
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

// A key clicks its button only while a tap there would: visible, interactable, uncovered.
TEST(UiKeyShortcut, AKeyClicksItsButtonOnlyWhileATapThereWouldReachIt) {
    struct Case {
        const char* name;
        bool interactable;
        bool covered;
        bool hidden;
        // Expected clicks after Space and then Enter. Space is not released in between, so this
        // also shows that a held key does not click again.
        int clicks;
    };
    for (const Case& c :
         {Case{"reachable", true, false, false, 1}, Case{"not interactable", false, false, false, 0},
          Case{"covered", true, true, false, 0}, Case{"hidden", true, false, true, 0}}) {
        SCOPED_TRACE(c.name);
        test::UiFixture ui;
        Button& start = ui.button("Start", {300, 300}, {200, 100});
        start.object().add_component<KeyShortcut>(Key::Space);
        int clicks = 0;
        start.on_click().add([&] { ++clicks; }, "Test.Start");
        start.set_interactable(c.interactable);
        // Added after the button and larger than it, so a tap on the button would land on the
        // cover.
        if (c.covered) ui.panel("Cover", {300, 300}, {400, 400});
        if (c.hidden) start.object().set_active(false);
        ui.engine.run_frame();
        ui.engine.keyboard().push(Key::Space, true);
        ui.engine.run_frame();
        ui.engine.keyboard().push(Key::Enter, true);  // another key does nothing
        ui.engine.run_frame();
        EXPECT_EQ(clicks, c.clicks);
    }
}

// Buttons sharing a key: one press clicks the one drawn on top that can be pressed, once.
TEST(UiKeyShortcut, APressGoesToTheTopmostReachableButtonOnly) {
    test::UiFixture ui;
    Button& below = ui.button("Below", {300, 300}, {200, 100});
    Button& above = ui.button("Above", {700, 300}, {200, 100});  // drawn after: on top
    std::vector<std::string> clicks;
    for (Button* b : {&below, &above}) {
        b->object().add_component<KeyShortcut>(Key::Escape);
        // The pointer is captured by value because the loop variable is gone by the time the
        // handler runs.
        b->on_click().add([&clicks, b] { clicks.push_back(b->object().name()); }, "Test." + b->object().name());
    }
    // The release gets a frame of its own, so that the next call counts as a new press and not as
    // a key still held.
    auto press = [&] {
        ui.engine.keyboard().push(Key::Escape, true);
        ui.engine.run_frame();
        ui.engine.keyboard().push(Key::Escape, false);
        ui.engine.run_frame();
    };
    ui.engine.run_frame();
    press();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above"}));
    // Not pressable (dimmed, then gone): the key falls to the one below.
    above.set_interactable(false);
    press();
    above.set_interactable(true);
    above.object().set_active(false);
    press();
    // One entry per press: neither button state lets the key click both or get lost.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below", "Below"}));
    above.object().set_active(true);
    // Showing the button again is enough for it to take the key back; the shortcut does not have
    // to be added anew.
    press();
    EXPECT_EQ(clicks.back(), "Above");
}

}  // namespace
}  // namespace gb
