/*
 * Checks layout groups, layout elements and scroll views by the canvas rectangles they produce.
 * Preferred sizes, texts and active states reach the rectangles when a frame runs, so the layout
 * tests run one after each change. The scroll tests share a fixture with content 1000 tall in a
 * viewport 200 tall, which leaves 800 to scroll; position 1 is the top end and 0 the bottom end.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "tests/engine/ui_fixture.h"

namespace gb {
namespace {

using test::UiFixture;

TEST(UiLayout, AVerticalListStacksActiveChildrenFromTheTopAndFitsItsHeight) {
    UiFixture ui;
    Object& list = ui.box("List", {540, 960}, {400, 10});
    auto& group = list.add_component<VerticalLayoutGroup>();
    // The first two values inset the sides, so children span x 350..730 of the list's 340..740.
    // The last two are the top and the bottom.
    group.set_padding({10, 10, 20, 5});
    group.set_spacing(4);
    group.set_fit_height(true);
    Object& a = ui.box("A", {0, 0}, {1, 1}, &list);
    a.add_component<LayoutElement>().set_preferred_height(30);
    Object& b = ui.box("B", {0, 0}, {1, 1}, &list);
    b.add_component<LayoutElement>().set_preferred_height(40);
    b.set_active(false);
    Object& c = ui.box("C", {0, 0}, {1, 1}, &list);
    c.add_component<Text>("x\ny");  // 32 tall by its text
    // D has neither a layout element nor a text, so its own height of 50 counts.
    Object& d = ui.box("D", {0, 0}, {1, 50}, &list);

    ui.engine.run_frame();
    const UiRect box = canvas_rect(list);
    EXPECT_FLOAT_EQ(box.height(), 20 + 30 + 4 + 32 + 4 + 50 + 5);
    EXPECT_EQ(canvas_rect(a), (UiRect{350, box.y_max - 50, 730, box.y_max - 20}));
    EXPECT_EQ(canvas_rect(c), (UiRect{350, box.y_max - 86, 730, box.y_max - 54}));
    EXPECT_EQ(canvas_rect(d), (UiRect{350, box.y_max - 140, 730, box.y_max - 90}));

    b.set_active(true);
    ui.engine.run_frame();
    const UiRect grown = canvas_rect(list);
    // B adds its 40 and one more spacing of 4, and starts 20 + 30 + 4 = 54 below the top.
    EXPECT_FLOAT_EQ(grown.height(), box.height() + 44);
    EXPECT_FLOAT_EQ(canvas_rect(b).y_max, grown.y_max - 54);
    EXPECT_FLOAT_EQ(canvas_rect(d).y_min, grown.y_min + 5);
}

TEST(UiLayout, ALayoutElementDrivesItsRectAndUnsetAxesFollowItsText) {
    UiFixture ui;
    Object& bubble = ui.engine.create_object("Bubble", ui.canvas);
    bubble.make_rect() = {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}};  // stretched: size follows anyway
    bubble.add_component<LayoutElement>().set_preferred_size({400, 200});
    Object& tag = ui.box("Tag", {540, 500}, {10, 10});
    auto& text = tag.add_component<Text>("あいう");
    // The width stays unset and comes from the text: three full-width glyphs of 16 make 48, and a
    // fourth makes 64.
    tag.add_component<LayoutElement>().set_preferred_height(40);

    ui.engine.run_frame();
    EXPECT_EQ(canvas_rect(bubble).size(), (Vec2{400, 200}));
    EXPECT_EQ(canvas_rect(tag).size(), (Vec2{48, 40}));
    text.set_text("あいうえ");
    ui.engine.run_frame();
    EXPECT_EQ(canvas_rect(tag).size(), (Vec2{64, 40}));
}

struct ScrollFixture : UiFixture {
    ScrollFixture()
        : view(panel("View", {540, 960}, {400, 200})),  // y 860..1060
          scroll(view.add_component<ScrollView>()),
          content(engine.create_object("Content", &view)),
          item(button("Item", {200, 950}, {400, 100}, &content)) {
        // Hung from the viewport's top edge, the content spans y 60..1060. That puts the item,
        // centred 950 above the content's bottom, at y 960..1060.
        content.make_rect() = {{0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1}};
        scroll.set_content(&content);
        item.on_click().add([this] { ++clicks; }, "Test.Item");
    }
    Object& view;
    ScrollView& scroll;
    Object& content;
    Button& item;
    int clicks = 0;
};

TEST(UiScroll, DraggingMovesTheContentWithTheFingerWithinItsEnds) {
    ScrollFixture ui;
    EXPECT_FLOAT_EQ(ui.scroll.vertical_position(), 1.0f);
    // This press lands below the item, on the view itself.
    ui.down({540, 900});
    ui.move({540, 1200});  // up by 300 of the 800 it can go
    ui.engine.run_frame();
    EXPECT_FLOAT_EQ(canvas_rect(ui.content).y_max, 1360);
    // 1 - 300 / 800 = 0.625.
    EXPECT_FLOAT_EQ(ui.scroll.vertical_position(), 0.625f);
    ui.move({540, 3200});
    ui.up({540, 3200});
    ui.engine.run_frame();
    EXPECT_FLOAT_EQ(ui.scroll.vertical_position(), 0.0f);
    EXPECT_FLOAT_EQ(canvas_rect(ui.content).y_min, 860);

    ui.scroll.set_vertical_position(0.5f);
    EXPECT_FLOAT_EQ(canvas_rect(ui.content).y_max, 1460);
    // With its top still at 1460 the shorter content would end at 1160, leaving a gap above the
    // viewport's bottom at 860, so the next frame pulls it back down to its end.
    ui.content.rect()->size_delta = {0, 300};  // shrunk: only 100 left to scroll
    ui.engine.run_frame();
    EXPECT_FLOAT_EQ(canvas_rect(ui.content).y_min, 860);
    EXPECT_FLOAT_EQ(ui.scroll.vertical_position(), 0.0f);
}

TEST(UiScroll, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    ScrollFixture ui;
    ui.down({540, 1000});
    ui.move({540, 1004});
    ui.up({540, 1004});
    ui.engine.run_frame();
    EXPECT_EQ(ui.clicks, 1);  // a little wobble is still a tap

    ui.down({540, 1000});
    ui.move({540, 980});
    ui.move({540, 1050});
    ui.up({540, 1050});
    ui.engine.run_frame();
    // The release is over the item, which has moved to y 1030..1130, yet the press had become a
    // drag and does not click.
    EXPECT_EQ(ui.clicks, 1);
    // Pulled down at the top end it stays put, then follows the finger up by 70.
    EXPECT_FLOAT_EQ(canvas_rect(ui.content).y_max, 1130);
}

}  // namespace
}  // namespace gb
