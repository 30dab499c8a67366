/*
 * Checks the arithmetic that turns anchors, pivots, scales and rotations into canvas rectangles
 * and points, and back. A rectangle's size is the span of its anchors in the parent plus
 * size_delta, and anchored_position places its pivot relative to the anchors. Results follow the
 * current placement as soon as it changes, so no frame is run. The canvas stays 1080 wide on the
 * screens tried here, and its height follows the screen's shape.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui_fixture.h"

namespace gb {
namespace {

using test::UiFixture;

void expect_rect(const UiRect& actual, const UiRect& expected) {
    EXPECT_FLOAT_EQ(actual.x_min, expected.x_min);
    EXPECT_FLOAT_EQ(actual.y_min, expected.y_min);
    EXPECT_FLOAT_EQ(actual.x_max, expected.x_max);
    EXPECT_FLOAT_EQ(actual.y_max, expected.y_max);
}

// Allows a small absolute error, since a point that goes through rotation and scaling need not
// come back exact.
void expect_point(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(UiRect, AnchorsPivotAndAnchoredPositionPlaceTheRectangleInsideItsParent) {
    struct Case {
        const char* name;
        // The braces below fill the lower anchor, upper anchor, anchored position, size delta and
        // pivot, in that order.
        RectTransform placement;
        UiRect expected;
    };
    // The parent spans x 440..640 and y 910..1010 on the canvas.
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 30}, {0.5f, 0.5f}}, {515, 945, 565, 975}},
        {"stretched with margins", {{0, 0}, {1, 1}, {0, 0}, {-20, -40}, {0.5f, 0.5f}}, {450, 930, 630, 990}},
        {"top-left pivot off centre",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {10, -10}, {50, 30}, {0, 1}},
         {550, 920, 600, 950}},
        {"hung from the top edge", {{0, 1}, {1, 1}, {0, -5}, {0, 20}, {0.5f, 1}}, {440, 985, 640, 1005}},
        {"bottom-right corner", {{1, 0}, {1, 0}, {0, 0}, {40, 40}, {1, 0}}, {600, 910, 640, 950}},
    };
    // Worked for the off-centre pivot: the parent's centre (540, 960) plus (10, -10) puts the
    // pivot at (550, 950), and a pivot of (0, 1) makes the box run 50 right and 30 down from
    // there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiFixture ui;
        Object& parent = ui.box("Parent", {540, 960}, {200, 100});
        Object& child = ui.engine.create_object("Child", &parent);
        child.make_rect() = c.placement;
        expect_rect(canvas_rect(child), c.expected);
    }
}

TEST(UiRect, ScaleActsAboutThePivotAndANegativeScaleMirrors) {
    UiFixture ui;
    Object& parent = ui.box("Parent", {540, 960}, {200, 100});
    Object& child = ui.box("Child", {150, 50}, {20, 10}, &parent);  // 50 right of the parent's centre
    expect_point(canvas_point(child), {590, 960});

    parent.set_local_scale({-1, 1, 1});
    expect_point(canvas_point(child), {490, 960});
    // Mirrored about its own centre, the parent covers the same canvas rectangle, and x_min is
    // still the smaller side.
    expect_rect(canvas_rect(parent), {440, 910, 640, 1010});
    // A point right of the mirrored child's centre on the canvas lies left of it in its own units.
    expect_point(*canvas_to_local(child, {495, 960}), {-5, 0});

    // The child's distance of 50 from the parent's pivot doubles, which puts it at 540 + 100.
    parent.set_local_scale({2, 2, 1});
    expect_rect(canvas_rect(parent), {340, 860, 740, 1060});
    expect_point(canvas_point(child), {640, 960});
}

TEST(UiRect, ScreenPointsScaleByScreenWidthAndTallerScreensGrowTheCanvas) {
    UiFixture ui;
    Object& top_bar = ui.engine.create_object("TopBar", ui.canvas);
    top_bar.make_rect() = {{0, 1}, {1, 1}, {0, 0}, {0, 100}, {0.5f, 1}};
    expect_rect(canvas_rect(top_bar), {0, 1820, 1080, 1920});

    // 540 / 1080 gives a scale of 0.5, and 1200 / 0.5 makes the canvas 2400 tall. The bar keeps
    // its 100 units below the new top edge.
    ui.engine.ui().set_screen_size({540, 1200});
    EXPECT_FLOAT_EQ(ui.engine.ui().canvas_scale(), 0.5f);
    expect_point(ui.engine.ui().canvas_size(), {1080, 2400});
    expect_rect(canvas_rect(top_bar), {0, 2300, 1080, 2400});
    expect_point(ui.engine.ui().screen_to_canvas({270, 1175}), {540, 2350});
    expect_point(ui.engine.ui().canvas_to_screen({540, 2350}), {270, 1175});
    // Local points count from the pivot, here the middle of the bar's top edge at (540, 2400), so
    // y 2350 becomes -50.
    expect_point(*ui.engine.ui().screen_to_local(top_bar, {270, 1175}), {0, -50});

    ui.engine.ui().set_screen_size({0, 1200});  // ignored: a zero-wide screen has no scale
    EXPECT_FLOAT_EQ(ui.engine.ui().canvas_scale(), 0.5f);
}

TEST(UiRect, MovingToACanvasPointAndSettingASizeHonourParentsAndAnchors) {
    UiFixture ui;
    Object& parent = ui.box("Parent", {300, 400}, {200, 100});
    // Mirroring, scale and rotation act together on a stretched child with an off-centre pivot, so
    // an inverse that skipped one of them would miss the point.
    parent.set_local_scale({-2, 2, 1});
    parent.set_local_rotation(90.0f);
    Object& child = ui.engine.create_object("Child", &parent);
    child.make_rect() = {{0, 0}, {1, 0.5f}, {3, 4}, {10, 10}, {0.2f, 0.7f}};

    set_canvas_position(child, {123, 456});
    expect_point(canvas_position(child), {123, 456});

    // The anchors span 200 by 50 of the parent, so if they stay as they are, size_delta has to
    // become (-170, 10). The size is in the child's own units, which the parent's scale of 2 does
    // not change.
    set_rect_size(child, {30, 60});
    const RectFrame frame = rect_frame(child);
    EXPECT_FLOAT_EQ(frame.local.width(), 30);
    EXPECT_FLOAT_EQ(frame.local.height(), 60);
    expect_point(canvas_position(child), {123, 456});  // resizing keeps the pivot in place
}

}  // namespace
}  // namespace gb
