/*
 * Checks the order and final colours of the draw list and how far an image fills, read straight
 * after setup without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_fixture.h"

namespace gb {
namespace {

using test::UiFixture;

TEST(UiDraw, TheDrawListIsBackToFrontWithGroupAlphaAndDimmedButtonsApplied) {
    UiFixture ui;
    Object& window = ui.panel("Window", {540, 960}, {800, 800});
    window.add_component<CanvasGroup>(0.5f);
    Button& ok = ui.button("Ok", {400, 100}, {200, 100}, &window);
    ok.set_interactable(false);
    ui.box("Caption", {100, 50}, {200, 100}, &ok.object()).add_component<Text>("OK").set_color({1, 0, 0, 1});
    // An inactive panel takes no slot, so three items come out of four placed.
    ui.panel("Hidden", {0, 0}, {10, 10}, &window).set_active(false);

    const auto items = ui.engine.ui().draw_list();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].object, &window);
    EXPECT_EQ(items[1].image, ok.object().get_component<Image>());
    EXPECT_EQ(items[2].text->text(), "OK");

    EXPECT_FLOAT_EQ(items[0].color.a, 0.5f);
    // The alpha is the group's 0.5 times the 0.5 of the disabled button's tint, which also brings
    // red to 0.78.
    const Color dimmed = items[1].color;
    EXPECT_FLOAT_EQ(dimmed.r, 0.78f);
    EXPECT_FLOAT_EQ(dimmed.a, 0.25f);
    EXPECT_FLOAT_EQ(items[2].alpha, 0.5f);  // the caption is not the button's own graphic
    EXPECT_EQ(items[2].color, (Color{1, 0, 0, 0.5f}));
}

TEST(UiDraw, AnImageFillsFromTheLeftByItsClampedFillAmount) {
    Image bar("gauge");
    const UiRect rect{-50, -10, 50, 10};
    // Over a width of 100, an amount of 0.25 ends at -50 + 25 = -25, while 1.5 and -1 clamp to the
    // full and the empty bar.
    for (auto [amount, right] : {std::pair{0.25f, -25.0f}, {1.5f, 50.0f}, {-1.0f, -50.0f}}) {
        bar.set_fill_amount(amount);
        EXPECT_FLOAT_EQ(bar.filled_rect(rect).x_max, right) << amount;
    }
}

}  // namespace
}  // namespace gb
