/*
 * Asks which object a press at a canvas point lands on when several rectangles overlap. The tests
 * place boxes through the fixture, change the order, activity, scale or group flags, and query
 * again, often at the same point, so that a different answer comes from the change. Queries go
 * straight to hit_test, with no pointer events and no frames.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_fixture.h"

namespace gb {
namespace {

using test::UiFixture;

// Turns a miss into an empty name, so an object in these tests must have a name to be told apart
// from a miss.
std::string hit_name(UiFixture& ui, Vec2 p) {
    Object* hit = ui.engine.ui().hit_test(p);
    return hit ? hit->name() : "";
}

TEST(UiHit, LaterSiblingsAndChildrenLieOnTopAndHigherCanvasesAboveAll) {
    UiFixture ui;
    Object& back = ui.panel("Back", {500, 500}, {400, 400});
    ui.panel("BackChild", {100, 100}, {100, 100}, &back);  // canvas 350..450
    ui.panel("Front", {650, 500}, {200, 200});             // canvas 550..750

    EXPECT_EQ(hit_name(ui, {400, 400}), "BackChild");
    EXPECT_EQ(hit_name(ui, {600, 500}), "Front");
    EXPECT_EQ(hit_name(ui, {500, 650}), "Back");
    EXPECT_EQ(hit_name(ui, {900, 900}), "");

    // (600, 500) lies both in Back, x 300..700, and in Front, x 550..750, so the order among
    // siblings decides it.
    back.set_as_last_sibling();
    EXPECT_EQ(hit_name(ui, {600, 500}), "Back");

    Object& popup = ui.engine.create_object("Popup");
    popup.add_component<Canvas>(5);
    ui.panel("Cover", {540, 960}, {1080, 1920}, &popup);
    Object& low = ui.engine.create_object("Low");
    low.add_component<Canvas>(-1);  // created later but sorted below the others
    ui.panel("Under", {540, 960}, {1080, 1920}, &low);
    EXPECT_EQ(hit_name(ui, {600, 500}), "Cover");
    // The fixture's canvas has nothing at (900, 900), so with the popup off the press falls
    // through to the canvas sorted below.
    popup.set_active(false);
    EXPECT_EQ(hit_name(ui, {900, 900}), "Under");
}

TEST(UiHit, PressesPassInactiveObjectsNonTargetsAndGroupsThatLetThemThroughButNotTransparentOnes) {
    UiFixture ui;
    ui.panel("Floor", {540, 960}, {1080, 1920});
    Object& hidden = ui.panel("Hidden", {540, 960}, {100, 100});
    hidden.set_active(false);
    Object& label = ui.box("Label", {540, 960}, {100, 100});
    label.add_component<Text>("caption");
    EXPECT_EQ(hit_name(ui, {540, 960}), "Floor");

    Object& faded = ui.panel("Faded", {540, 960}, {100, 100});
    faded.get_component<Image>()->set_alpha(0.0f);
    EXPECT_EQ(hit_name(ui, {540, 960}), "Faded");  // alpha does not matter

    // Faded stops being a target here, so that the next hits come from the group or the floor.
    faded.get_component<Image>()->set_raycast_target(false);
    Object& group = ui.box("Group", {540, 960}, {1080, 1920});
    auto& canvas_group = group.add_component<CanvasGroup>(0.0f);
    ui.panel("InGroup", {540, 960}, {100, 100}, &group);
    EXPECT_EQ(hit_name(ui, {540, 960}), "InGroup");
    // The group's alpha of 0 did not let the press through, but this flag does, and it covers the
    // child too.
    canvas_group.set_blocks_input(false);
    EXPECT_EQ(hit_name(ui, {540, 960}), "Floor");
}

TEST(UiHit, AMirroredObjectIsHitWhereItIsDrawn) {
    UiFixture ui;
    Object& parent = ui.box("Parent", {540, 960}, {400, 100});
    ui.panel("RightHalf", {300, 50}, {200, 100}, &parent);  // right half of the parent
    EXPECT_EQ(hit_name(ui, {700, 960}), "RightHalf");
    // Mirroring about the parent's centre at x 540 moves the child from 540..740 to 340..540.
    parent.set_local_scale({-1, 1, 1});
    EXPECT_EQ(hit_name(ui, {700, 960}), "");
    EXPECT_EQ(hit_name(ui, {380, 960}), "RightHalf");
}

TEST(UiHit, ContentOutsideAScrollViewportCannotBePressed) {
    UiFixture ui;
    Object& view = ui.panel("View", {540, 960}, {400, 200});  // y 860..1060
    view.add_component<ScrollView>();
    Object& content = ui.box("Content", {200, 100}, {400, 1000}, &view);
    view.get_component<ScrollView>()->set_content(&content);
    ui.panel("Inside", {200, 500}, {400, 100}, &content);   // the content's middle: y 910..1010
    ui.panel("Outside", {200, 800}, {400, 100}, &content);  // y 1210..1310, above the viewport
    EXPECT_EQ(hit_name(ui, {540, 960}), "Inside");
    // The point lies within the rectangle of "Outside", so it is the viewport that rejects it.
    EXPECT_EQ(hit_name(ui, {540, 1250}), "");
}

}  // namespace
}  // namespace gb
