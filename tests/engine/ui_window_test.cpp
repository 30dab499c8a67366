/*
 * Checks how a window opens and closes, both by direct calls and by taps on its linked buttons,
 * and what the UI reports about buttons that a scripted press could aim at. Each test builds the
 * same fixture: a closed window with its opener outside the panel and its closer inside it. The
 * listeners append to one shared trace, so a single comparison covers how often they ran and in
 * which order.
 */
#include <gtest/gtest.h>

#include "engine/ui/window_control.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/trace.h"

namespace gb {
namespace {

using test::Trace;
using test::UiFixture;

// Members are initialised in declaration order, so window_object has to stay first: the window
// component and the close button are both created on it.
struct WindowFixture : UiFixture {
    WindowFixture()
        : window_object(panel("ConfigPanel", {540, 960}, {800, 800})),
          window(window_object.add_component<WindowControl>("TitleConfigWindow")),
          opener(button("ConfigBtn", {540, 100}, {200, 100})),
          closer(button("CloseBtn", {350, 350}, {100, 100}, &window_object)) {
        window.add_open_button(opener);
        window.add_close_button(closer);
        window.on_open().add([this] { trace.push_back("open:1"); });
        window.on_open().add([this] { trace.push_back("open:2"); });
        window.on_close().add([this] { trace.push_back("close"); });
        // Deactivating the object directly does not run the close listeners, so the trace is still
        // empty when a test starts.
        window_object.set_active(false);
    }
    Object& window_object;
    WindowControl& window;
    Button& opener;
    Button& closer;
    Trace trace;
};

TEST(UiWindow, OpeningAndClosingAreIdempotentTellEveryListenerAndWorkWithTimeStopped) {
    WindowFixture ui;
    // With the time scale at 0, opening, closing and tapping must not depend on scaled time.
    ui.engine.clock().set_time_scale(0.0f);
    EXPECT_FALSE(ui.window.is_open());
    ui.window.open();
    // The repeated call must leave no second pair of entries in the trace.
    ui.window.open();
    EXPECT_TRUE(ui.window.is_open());
    EXPECT_TRUE(ui.window_object.active_in_hierarchy());
    ui.window.close();
    ui.window.close();
    EXPECT_FALSE(ui.window_object.active_self());
    EXPECT_EQ(ui.trace, (Trace{"open:1", "open:2", "close"}));

    ui.tap(canvas_point(ui.opener.object()));
    EXPECT_TRUE(ui.window.is_open());
    ui.tap(canvas_point(ui.closer.object()));
    EXPECT_FALSE(ui.window.is_open());
    EXPECT_EQ(ui.trace, (Trace{"open:1", "open:2", "close", "open:1", "open:2", "close"}));
}

// is_open() follows the object's active state and not a flag of its own. The second open()
// therefore runs both listeners again, although no "close" was ever recorded.
TEST(UiWindow, AWindowDeactivatedByHandReadsClosedAndOpensAgain) {
    WindowFixture ui;
    ui.window.open();
    ui.window_object.set_active(false);
    EXPECT_FALSE(ui.window.is_open());
    ui.window.open();
    EXPECT_TRUE(ui.window_object.active_self());
    EXPECT_EQ(ui.trace, (Trace{"open:1", "open:2", "open:1", "open:2"}));
}

TEST(UiPress, AutomationFindsButtonsByHandlerAndSaysWhyATapWouldMiss) {
    WindowFixture ui;
    // Gives the status of a handler's only candidate; no candidate, or more than one, also reads
    // as NotVisible.
    auto status_of = [&](std::string_view handler) {
        auto found = ui.engine.ui().press_candidates(handler);
        return found.size() == 1 ? found[0].status : PressStatus::NotVisible;
    };
    auto windows = ui.engine.ui().windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->window_name(), "TitleConfigWindow");
    EXPECT_TRUE(
        ui.engine.ui().press_candidates("TitleConfigWindow.Close").empty());  // inside the closed window

    const auto open = ui.engine.ui().press_candidates("TitleConfigWindow.Open");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].status, PressStatus::Reachable);
    EXPECT_EQ(open[0].button, &ui.opener);
    EXPECT_FLOAT_EQ(open[0].canvas_point.x, 540);
    EXPECT_FLOAT_EQ(open[0].canvas_point.y, 100);

    ui.opener.set_interactable(false);
    EXPECT_EQ(status_of("TitleConfigWindow.Open"), PressStatus::NotInteractable);
    ui.opener.set_interactable(true);

    // Centred on the canvas at full size, the panel lies over the opener at (540, 100) and is
    // reported as its blocker.
    Object& cover = ui.panel("Cover", {540, 960}, {1080, 1920});
    const auto covered = ui.engine.ui().press_candidates("TitleConfigWindow.Open");
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0].status, PressStatus::Covered);
    EXPECT_EQ(covered[0].blocker, &cover);
    // The cover has to go first, or it could still decide the status in the last check.
    cover.set_active(false);

    ui.opener.object().rect()->anchored_position = {540, -200};  // below the bottom of the screen
    EXPECT_EQ(status_of("TitleConfigWindow.Open"), PressStatus::NotVisible);
}

}  // namespace
}  // namespace gb
