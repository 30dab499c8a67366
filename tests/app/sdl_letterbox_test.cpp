#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/sdl/letterbox.h"

namespace gb {
namespace {

using sdl::fit_letterbox;
using sdl::PixelRect;

TEST(SdlLetterbox, TheGameAreaKeepsNineBySixteenAndSnapsToWholeMultiplesWhenItLosesLittle) {
    struct Case {
        int width, height;
        PixelRect area;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},        // the default window
        {1080, 1920, {0, 0, 1080, 1920}},    // exactly twice the base
        {1920, 1080, {690, 60, 540, 960}},   // landscape monitor: 603 wide fits, 540 is close enough
        {1000, 1000, {230, 20, 540, 960}},   // square
        {2560, 1440, {875, 0, 810, 1440}},   // snapping to 540 would lose a third: exact fit
        {300, 400, {37, 0, 225, 400}},       // below the base: exact 9:16 in whole pixels
        {1200, 1960, {60, 20, 1080, 1920}},  // a little taller and wider than twice the base
        {8, 8, {4, 4, 0, 0}},                // too small for one step of 9 x 16
        {0, 0, {0, 0, 0, 0}},
        {-5, 100, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fit_letterbox(c.width, c.height), c.area) << c.width << " x " << c.height;
    }
}

TEST(SdlLetterbox, ClicksLandOnTheCanvasThroughTheBarsWithTheOriginAtTheBottomLeft) {
    struct Case {
        int width, height;
        Vec2 click;  // window pixels, top-left origin
        std::optional<Vec2> canvas;
        Vec2 clamped_canvas;
    };
    const Case cases[] = {
        {540, 960, {0, 0}, Vec2{0, 1920}, {0, 1920}},
        {540, 960, {270, 480}, Vec2{540, 960}, {540, 960}},
        {540, 960, {540, 960}, Vec2{1080, 0}, {1080, 0}},
        {1080, 1920, {1080, 0}, Vec2{1080, 1920}, {1080, 1920}},
        {1920, 1080, {960, 540}, Vec2{540, 960}, {540, 960}},
        {1920, 1080, {690, 1020}, Vec2{0, 0}, {0, 0}},
        {1920, 1080, {100, 540}, std::nullopt, {0, 960}},      // in the left bar
        {1920, 1080, {1500, 10}, std::nullopt, {1080, 1920}},  // beyond the top-right corner
        {2560, 1440, {1280, 720}, Vec2{540, 960}, {540, 960}},
        {300, 400, {262, 0}, Vec2{1080, 1920}, {1080, 1920}},
    };
    for (const Case& c : cases) {
        const PixelRect area = fit_letterbox(c.width, c.height);
        Engine engine;
        engine.ui().set_screen_size({static_cast<float>(area.width), static_cast<float>(area.height)});
        const std::optional<Vec2> screen = sdl::to_game_screen(area, c.click);
        ASSERT_EQ(screen.has_value(), c.canvas.has_value()) << c.width << " x " << c.height;
        if (screen) {
            const Vec2 canvas = engine.ui().screen_to_canvas(*screen);
            EXPECT_NEAR(canvas.x, c.canvas->x, 0.01f) << c.width << " x " << c.height;
            EXPECT_NEAR(canvas.y, c.canvas->y, 0.01f) << c.width << " x " << c.height;
        }
        const Vec2 clamped = engine.ui().screen_to_canvas(sdl::to_game_screen_clamped(area, c.click));
        EXPECT_NEAR(clamped.x, c.clamped_canvas.x, 0.01f) << c.width << " x " << c.height;
        EXPECT_NEAR(clamped.y, c.clamped_canvas.y, 0.01f) << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace gb
