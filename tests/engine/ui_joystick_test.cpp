/*
 * Drives a floating joystick with simulated fingers and checks its direction, its held state and
 * its visuals. Pointer events are pushed first and a frame is run before their outcome is read,
 * while hiding the stick's object takes effect without a frame. The direction is the finger's
 * offset from the point where it went down, divided by the radius of 100, with its length capped
 * at 1.
 */
#include <gtest/gtest.h>

#include "engine/ui/joystick.h"
#include "tests/engine/ui_fixture.h"

namespace gb {
namespace {

using test::UiFixture;

// A stick over the lower half of the screen, a button above it and one inside its area.
struct StickFixture : UiFixture {
    // The reference members are initialised in the order they are declared, so area must stay
    // ahead of stick, ring and knob, which are built on it. The menu button is created after the
    // area on the same canvas, so it lies on top of it.
    StickFixture()
        : area(box("Floating Joystick", {540, 480}, {1080, 960})),
          stick(area.add_component<Joystick>(100.0f)),
          ring(box("Ring", {0, 0}, {200, 200}, &area)),
          knob(box("Knob", {0, 0}, {80, 80}, &area)),
          menu(button("Menu", {900, 100}, {200, 100})) {
        stick.set_visuals(&ring, &knob);
        menu.on_click().add([this] { ++clicks; }, "Test.Menu");
    }
    Object& area;
    Joystick& stick;
    Object& ring;
    Object& knob;
    Button& menu;
    int clicks = 0;
};

void expect_vec(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(UiJoystick, AppearsWhereTheFingerGoesDownAndDeflectsByDistanceOverRadiusUpToOne) {
    StickFixture ui;
    // The ring is hidden from the start, before a frame has run.
    EXPECT_FALSE(ui.ring.active_self());
    ui.down({300, 400});
    ui.engine.run_frame();
    EXPECT_TRUE(ui.stick.held());
    EXPECT_TRUE(ui.ring.active_self());
    expect_vec(canvas_position(ui.ring), {300, 400});
    expect_vec(ui.stick.direction(), {0, 0});

    // The offset (30, -40) over the radius 100 gives (0.3, -0.4).
    ui.move({330, 360});
    ui.engine.run_frame();
    expect_vec(ui.stick.direction(), {0.3f, -0.4f});
    expect_vec(canvas_position(ui.knob), {330, 360});

    // The offset (600, 800) is 1000 long, so the knob stops 100 units out, at (300 + 60, 400 +
    // 80), although the finger has left the area.
    ui.move({300 + 600, 400 + 800});  // far past the rim: same direction, length 1
    ui.engine.run_frame();
    expect_vec(ui.stick.direction(), {0.6f, 0.8f});
    expect_vec(canvas_position(ui.knob), {360, 480});

    ui.up({900, 1200});
    ui.engine.run_frame();
    expect_vec(ui.stick.direction(), {0, 0});
    EXPECT_FALSE(ui.stick.held());
    EXPECT_FALSE(ui.ring.active_self());
}

TEST(UiJoystick, OnlyPressesInsideItsAreaThatNoUiTakesGrabIt) {
    StickFixture ui;
    ui.tap({540, 1500});  // above the area
    EXPECT_FALSE(ui.ring.active_self());
    ui.down({900, 100});  // the menu button lies inside the area
    ui.engine.run_frame();
    EXPECT_FALSE(ui.stick.held());
    ui.up({900, 100});
    ui.engine.run_frame();
    EXPECT_EQ(ui.clicks, 1);
}

TEST(UiJoystick, OneFingerHoldsTheStickWhileAnotherPressesAButton) {
    StickFixture ui;
    ui.down({300, 400}, 0);
    ui.move({300, 450}, 0);
    ui.engine.run_frame();
    ui.tap({900, 100}, 1);
    EXPECT_EQ(ui.clicks, 1);
    EXPECT_TRUE(ui.stick.held());
    expect_vec(ui.stick.direction(), {0, 0.5f});
    // Still measured from the press at (300, 400): 50 to the left gives -0.5, whatever the other
    // finger did in between.
    ui.move({250, 400}, 0);
    ui.engine.run_frame();
    expect_vec(ui.stick.direction(), {-0.5f, 0});

    // A second finger landing in the area while the stick is held does not steal it.
    ui.down({700, 300}, 2);
    ui.move({700, 900}, 2);
    ui.engine.run_frame();
    expect_vec(ui.stick.direction(), {-0.5f, 0});
}

TEST(UiJoystick, ResetOrHidingDropsTheDeflectionUntilTheNextPress) {
    StickFixture ui;
    ui.down({300, 400});
    ui.move({350, 400});
    ui.engine.run_frame();
    ui.stick.reset();
    // Without the reset this offset of 100 would read as full deflection.
    ui.move({400, 400});
    ui.engine.run_frame();
    expect_vec(ui.stick.direction(), {0, 0});  // the same finger moving on does not bring it back
    ui.up({400, 400});
    ui.down({300, 400});
    ui.move({300, 350});
    ui.engine.run_frame();
    expect_vec(ui.stick.direction(), {0, -0.5f});

    // Hiding clears the stick at once, and showing it again under a finger that has not lifted
    // does not grab it anew.
    ui.area.set_active(false);
    expect_vec(ui.stick.direction(), {0, 0});
    EXPECT_FALSE(ui.stick.held());
    ui.area.set_active(true);
    ui.move({300, 300});
    ui.engine.run_frame();
    expect_vec(ui.stick.direction(), {0, 0});
}

TEST(UiJoystick, ThePrimaryPointerPressIsReportedForTheFrameItHappens) {
    StickFixture ui;
    // Pointer 1 is not the primary one, so its press leaves the flag unset.
    ui.down({540, 1500}, 1);
    ui.engine.run_frame();
    EXPECT_FALSE(ui.engine.ui().primary_pressed_this_frame());
    ui.down({540, 1500}, 0);
    ui.engine.run_frame();
    EXPECT_TRUE(ui.engine.ui().primary_pressed_this_frame());
    EXPECT_TRUE(ui.engine.ui().pointer_held(0));
    // The finger is still down, but the flag lasts for a single frame.
    ui.engine.run_frame();
    EXPECT_FALSE(ui.engine.ui().primary_pressed_this_frame());
}

}  // namespace
}  // namespace gb
