#include <gtest/gtest.h>
#include <stdlib.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <fstream>
#include <functional>
#include <memory>

#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "engine/render/color_look.h"
#include "engine/render/light_2d.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/tile_layer.h"
#include "platform/sdl/offscreen_shooter.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// Two pictures in the palette: a red half beside a blue half, and a red square.
constexpr const char* kMarks =
    "frame split\n"
    "rrrruuuu\n"
    "rrrruuuu\n"
    "\n"
    "frame square\n"
    "rr\n"
    "rr\n";

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}
constexpr Rgb kRed{0xac, 0x32, 0x32};
constexpr Rgb kBlue{0x5b, 0x6e, 0xe1};
constexpr Rgb kBlack{0, 0, 0};

class Png {
public:
    explicit Png(const std::filesystem::path& file)
        : pixels_(stbi_load(file.string().c_str(), &width_, &height_, nullptr, 4), stbi_image_free) {}
    bool loaded() const { return pixels_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // x from the left, y from the top, as an image viewer counts.
    Rgb at(int x, int y) const {
        const unsigned char* p = pixels_.get() + (static_cast<size_t>(y) * width_ + x) * 4;
        return {p[0], p[1], p[2]};
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels_;
};

class SdlScreenshot : public ::testing::Test {
protected:
    SdlScreenshot() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(content.path() / "sprites" / "test");
        std::ofstream(content.path() / "sprites" / "test" / "marks.sprites") << kMarks;
        engine.resources().set_content_dir(content.path());
    }

    // A canvas object whose centre sits at a canvas point (origin bottom left).
    Object& placed(Object& canvas, Vec2 centre, Vec2 size) {
        Object& o = engine.create_object("Placed", &canvas);
        RectTransform& r = o.make_rect();
        r.anchor_min = r.anchor_max = {0.0f, 0.0f};
        r.anchored_position = centre;
        r.size_delta = size;
        return o;
    }
    Image& image(Object& canvas, std::string sprite, Vec2 centre, Vec2 size) {
        return placed(canvas, centre, size).add_component<Image>(std::move(sprite));
    }

    Png shoot() {
        engine.run_frame();
        const std::filesystem::path file = content.path() / "shot.png";
        std::string problem;
        EXPECT_TRUE(shooter.shoot(engine, file, problem)) << problem;
        return Png(file);
    }

    // The fixture has no font, which the renderer reports once; nothing else may go wrong.
    void TearDown() override {
        for (const std::string& line : log.lines())
            EXPECT_NE(line.find("cannot read the font"), std::string::npos) << line;
    }

    test::LogCapture log;
    test::TempFolder content;
    Engine engine;
    sdl::OffscreenShooter shooter;
};

TEST_F(SdlScreenshot, UiImagesLandAtTheirCanvasPlaceWithTheirPicturesTintsAndFill) {
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& canvas = e.create_object("Canvas");
        canvas.add_component<Canvas>();
        image(canvas, "test/marks/split", {270, 480}, {240, 120});
        image(canvas, "test/marks/split", {270, 1200}, {240, 120}).set_fill_amount(0.25f);
        image(canvas, "", {800, 1700}, {100, 100}).set_color({0.0f, 1.0f, 0.0f, 1.0f});
        // The fixture has no font: every character is the replacement box, a hollow frame
        // from glyph pixel (1, 2) to (6, 13); at scale 10 its top edge spans rows 20..30.
        Text& text = placed(canvas, {700, 1000}, {200, 200}).add_component<Text>("A");
        text.set_font_scale(10);
        text.set_color({1.0f, 1.0f, 0.0f, 1.0f});
    });
    const Png png = shoot();
    ASSERT_TRUE(png.loaded());
    EXPECT_EQ(png.width(), 1080);
    EXPECT_EQ(png.height(), 1920);
    // The split picture spans x 150..390 and canvas y 420..540, that is rows 1380..1500.
    EXPECT_EQ(png.at(160, 1440), kRed);
    EXPECT_EQ(png.at(380, 1440), kBlue);
    EXPECT_EQ(png.at(140, 1440), kBlack);
    EXPECT_EQ(png.at(270, 1370), kBlack);
    // A quarter filled: only the left 60 units of the red half show.
    EXPECT_EQ(png.at(200, 720), kRed);
    EXPECT_EQ(png.at(220, 720), kBlack);
    // No picture: a plain panel of the image's colour.
    EXPECT_EQ(png.at(800, 220), (Rgb{0, 255, 0}));
    // The label's rectangle starts at x 600 and row 820; glyphs are drawn in the text's colour.
    EXPECT_EQ(png.at(640, 845), (Rgb{255, 255, 0}));
    EXPECT_EQ(png.at(640, 880), kBlack);
}

// Within rounding of a blend.
bool near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

TEST_F(SdlScreenshot, WorldSpritesFollowTheMainCameraMirrorAndAreLitByTheGlobalLight) {
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& eye = e.create_object("Main Camera");
        eye.set_tag("MainCamera");
        eye.add_component<Camera>().set_ortho_size(5.0f);  // 192 pixels a world unit on 1920 rows
        Object& hero = e.create_object("Hero");
        hero.set_position({1.0f, 2.0f, 0.0f});
        hero.set_local_scale({8.0f, 8.0f, 1.0f});  // 8 x 2 art pixels of 1/16 unit: 4 x 1 units
        hero.add_component<SpriteRenderer>("test/marks/split").set_flip_x(true);
        Object& lamp = e.create_object("Global Light");
        lamp.add_component<Light2D>(LightKind::Global).set_color({0.5f, 0.5f, 0.5f, 1.0f});
    });
    const Png png = shoot();
    ASSERT_TRUE(png.loaded());
    // The hero's centre is at pixel (540 + 192, 960 - 2 * 192); mirrored, blue is on the left.
    const int x = 540 + 192;
    const int y = 960 - 384;
    const Rgb half_blue{kBlue.r / 2, kBlue.g / 2, kBlue.b / 2};
    const Rgb half_red{kRed.r / 2, kRed.g / 2, kRed.b / 2};
    EXPECT_PRED2(near, png.at(x - 300, y), half_blue);
    EXPECT_PRED2(near, png.at(x + 300, y), half_red);
    EXPECT_EQ(png.at(x, y - 150), kBlack);  // above its one unit of height
}

// Where no sprite or tile is drawn the view shows the camera's background, lit as the world is.
TEST_F(SdlScreenshot, TheCamerasBackgroundFillsTheViewUnderTheWorld) {
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& eye = e.create_object("Main Camera");
        eye.set_tag("MainCamera");
        auto& camera = eye.add_component<Camera>();
        camera.set_ortho_size(5.0f);  // 192 pixels a world unit
        camera.set_background({kBlue.r / 255.0f, kBlue.g / 255.0f, kBlue.b / 255.0f, 1.0f});
        Object& mark = e.create_object("Mark");
        mark.set_local_scale({8.0f, 8.0f, 1.0f});
        mark.add_component<SpriteRenderer>("test/marks/split");
        Object& lamp = e.create_object("Global Light");
        lamp.add_component<Light2D>(LightKind::Global).set_color({0.5f, 0.5f, 0.5f, 1.0f});
    });
    const Png png = shoot();
    ASSERT_TRUE(png.loaded());
    const Rgb half_blue{kBlue.r / 2, kBlue.g / 2, kBlue.b / 2};
    EXPECT_PRED2(near, png.at(40, 40), half_blue) << "a corner far from the sprite";
    EXPECT_PRED2(near, png.at(540 - 300, 960), (Rgb{kRed.r / 2, kRed.g / 2, kRed.b / 2})) << "the sprite over it";
}

// At night the global light is black: only a point light shows the world, full inside its inner
// radius and nothing past its outer one; a colour look then grades what is lit.
TEST_F(SdlScreenshot, APointLightShowsTheWorldUnderABlackGlobalLightAndALookGradesIt) {
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& eye = e.create_object("Main Camera");
        eye.set_tag("MainCamera");
        eye.add_component<Camera>().set_ortho_size(5.0f);  // 192 pixels a world unit
        Object& wall = e.create_object("Wall");
        wall.set_local_scale({80.0f, 80.0f, 1.0f});  // 8 x 2 art pixels of 1/16 unit: 40 x 10 units
        wall.add_component<SpriteRenderer>("test/marks/split");
        e.create_object("Night")
            .add_component<Light2D>(LightKind::Global)
            .set_color({0.0f, 0.0f, 0.0f, 1.0f});
        Object& lamp = e.create_object("Lamp");
        lamp.set_position({-2.0f, 0.0f, 0.0f});
        lamp.add_component<Light2D>(LightKind::Point).set_radii(0.5f, 1.0f);
        e.create_object("Grade").add_component<ColorLook>(Color{1.0f, 0.5f, 0.5f, 1.0f},
                                                          Color{0.0f, 0.0f, 0.2f, 1.0f});
    });
    const Png png = shoot();
    ASSERT_TRUE(png.loaded());
    const int lamp_x = 540 - 2 * 192;
    const Rgb graded{kRed.r, kRed.g / 2, kRed.b / 2 + 51};
    EXPECT_PRED2(near, png.at(lamp_x, 960), graded) << "inside the inner radius the wall shows, graded";
    EXPECT_PRED2(near, png.at(lamp_x + 300, 960), (Rgb{0, 0, 51})) << "past the outer radius";
    EXPECT_PRED2(near, png.at(540 + 400, 960), (Rgb{0, 0, 51})) << "the unlit half";
}

// Image quality: the frame is drawn at a fraction of the output and scaled up, lights included,
// so everything lands where it lands at full size, only in coarser pixels.
TEST_F(SdlScreenshot, ARenderScaleDrawsTheFrameSmallerAndScalesItUpToTheSamePlaces) {
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& eye = e.create_object("Main Camera");
        eye.set_tag("MainCamera");
        eye.add_component<Camera>().set_ortho_size(5.0f);  // 192 pixels a world unit at full size
        Object& hero = e.create_object("Hero");
        hero.set_local_scale({8.0f, 8.0f, 1.0f});  // 4 x 1 units around the centre
        hero.add_component<SpriteRenderer>("test/marks/split");
        Object& lamp = e.create_object("Global Light");
        lamp.add_component<Light2D>(LightKind::Global).set_color({0.5f, 0.5f, 0.5f, 1.0f});
        Object& canvas = e.create_object("Canvas");
        canvas.add_component<Canvas>();
        image(canvas, "", {800, 1700}, {100, 100}).set_color({0.0f, 1.0f, 0.0f, 1.0f});
    });
    struct Case {
        float scale;
        int width, height;
    };
    for (const Case c : {Case{0.75f, 810, 1440}, Case{0.85f, 918, 1632}, Case{1.0f, 1080, 1920}}) {
        SCOPED_TRACE(c.scale);
        engine.device().set_render_scale(c.scale);
        const Png png = shoot();
        ASSERT_TRUE(png.loaded());
        EXPECT_EQ(png.width(), 1080);
        EXPECT_EQ(png.height(), 1920);
        EXPECT_EQ(shooter.last_stats().drawn_width, c.width);
        EXPECT_EQ(shooter.last_stats().drawn_height, c.height);
        const Rgb half_red{kRed.r / 2, kRed.g / 2, kRed.b / 2};
        const Rgb half_blue{kBlue.r / 2, kBlue.g / 2, kBlue.b / 2};
        auto near = [](Rgb a, Rgb b) {
            return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
        };
        EXPECT_PRED2(near, png.at(540 - 300, 960), half_red);
        EXPECT_PRED2(near, png.at(540 + 300, 960), half_blue);
        EXPECT_EQ(png.at(540, 960 - 150), kBlack);
        EXPECT_EQ(png.at(800, 220), (Rgb{0, 255, 0}));
    }
}

// Tile layers draw their cells (mirrored as the cell says) under the sprites of the same order.
TEST_F(SdlScreenshot, TileLayersDrawTheirCellsBelowSpritesOfTheSameOrder) {
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& eye = e.create_object("Main Camera");
        eye.set_tag("MainCamera");
        eye.add_component<Camera>().set_ortho_size(5.0f);  // 192 pixels a world unit
        Object& ground = e.create_object("Ground");
        auto& tiles = ground.add_component<TileLayer>(2, 1, Vec2{1.0f, 1.0f});
        tiles.set_origin({-1.0f, 0.5f});  // the two cells span x -1..1, y -0.5..0.5
        const int32_t split = tiles.sprite_index("test/marks/split");
        tiles.set_cell(0, 0, TileCell{split});
        tiles.set_cell(1, 0, TileCell{split, true});
        Object& marker = e.create_object("Marker");
        marker.set_position({0.25f, 0.0f, 0.0f});
        marker.add_component<SpriteRenderer>("test/marks/square");
    });
    const Png png = shoot();
    ASSERT_TRUE(png.loaded());
    // Cell 0 (x -1..0): red then blue. Cell 1 is mirrored: blue then red, under the red square.
    EXPECT_EQ(png.at(540 - 150, 960), kRed);
    EXPECT_EQ(png.at(540 - 40, 960), kBlue);
    EXPECT_EQ(png.at(540 + 20, 960), kBlue);
    EXPECT_EQ(png.at(540 + 48, 960), kRed);  // the square, drawn over the blue half
    EXPECT_EQ(png.at(540 + 80, 960), kBlue);
    EXPECT_EQ(png.at(540 + 150, 960), kRed);
    EXPECT_EQ(png.at(540 + 150, 960 - 150), kBlack);
}

// People at orders 29 and 31 beside a hero of two sprites grouped at 30: the hero's body
// (own order 0) covers the one behind, and his hat (own order 40) stays under the one in front.
TEST_F(SdlScreenshot, ASortingGroupDrawsACharacterOfSeveralSpritesAsOne) {
    auto square = [](Engine& e, const char* name, Object* parent, float x, float scale, Color tint,
                     int order) {
        Object& o = e.create_object(name, parent);
        o.set_local_position({x, 0.0f, 0.0f});
        o.set_local_scale({scale, scale, 1.0f});  // the square is 1/8 unit wide, so 8 makes it one unit
        SpriteRenderer& sprite = o.add_component<SpriteRenderer>("test/marks/square");
        sprite.set_color(tint);
        sprite.set_sorting_order(order);
        return &o;
    };
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& eye = e.create_object("Main Camera");
        eye.set_tag("MainCamera");
        eye.add_component<Camera>().set_ortho_size(5.0f);  // 192 pixels a world unit
        square(e, "Behind", nullptr, -0.5f, 8.0f, {1.0f, 0.0f, 0.0f, 1.0f}, 29);
        Object& hero = e.create_object("Hero");
        hero.add_component<SortingGroup>(30);
        square(e, "Body", &hero, 0.0f, 8.0f, {0.0f, 1.0f, 0.0f, 1.0f}, 0);
        square(e, "Hat", &hero, 0.0f, 4.0f, {1.0f, 1.0f, 0.0f, 1.0f}, 40);
        square(e, "Front", nullptr, 0.5f, 8.0f, {0.0f, 0.0f, 1.0f, 1.0f}, 31);
    });
    const Png png = shoot();
    ASSERT_TRUE(png.loaded());
    const Rgb behind{kRed.r, 0, 0};
    const Rgb body{0, kRed.g, 0};
    const Rgb hat{kRed.r, kRed.g, 0};
    const Rgb front{0, 0, kRed.b};
    auto at = [&](float world_x) { return png.at(540 + static_cast<int>(192.0f * world_x), 960); };
    EXPECT_EQ(at(-0.75f), behind);
    EXPECT_EQ(at(-0.375f), body);  // over the one behind, though its own order is 0
    EXPECT_EQ(at(-0.1f), hat);     // over the body inside the group
    EXPECT_EQ(at(0.1f), front);    // under the one in front, though its own order is 40
    EXPECT_EQ(at(0.375f), front);
}

// The renderer keeps the world's pieces from shot to shot: each change between two frames
// shows in the next, whether a sprite is hidden, shown, moved in the tree, destroyed or made.
TEST_F(SdlScreenshot, TheWorldDrawnFollowsEveryChangeOfItsPiecesBetweenFrames) {
    Object* red = nullptr;
    Object* blue = nullptr;
    auto square = [](Engine& e, const char* name, Color tint) -> Object& {
        Object& o = e.create_object(name);
        o.set_local_scale({8.0f, 8.0f, 1.0f});
        o.add_component<SpriteRenderer>("test/marks/square").set_color(tint);
        return o;
    };
    engine.build_scene("Fixture", [&](Engine& e) {
        Object& eye = e.create_object("Main Camera");
        eye.set_tag("MainCamera");
        eye.add_component<Camera>().set_ortho_size(5.0f);
        red = &square(e, "Red", {1.0f, 0.0f, 0.0f, 1.0f});
        blue = &square(e, "Blue", {0.0f, 0.0f, 1.0f, 1.0f});  // same order: the later in the tree on top
    });
    const Rgb shows_red{kRed.r, 0, 0};
    const Rgb shows_blue{0, 0, kRed.b};
    auto sprite = [](Object* o) { return o->get_component<SpriteRenderer>(); };
    const struct {
        const char* change;
        std::function<void()> make;
        Rgb seen;
    } steps[] = {
        {"as built", [] {}, shows_blue},
        {"blue's sprite disabled", [&] { sprite(blue)->set_enabled(false); }, shows_red},
        {"blue's sprite enabled", [&] { sprite(blue)->set_enabled(true); }, shows_blue},
        {"blue deactivated", [&] { blue->set_active(false); }, shows_red},
        {"blue activated", [&] { blue->set_active(true); }, shows_blue},
        {"red moved under blue", [&] { red->set_parent(blue, true); }, shows_red},
        {"red back at the root", [&] { red->set_parent(nullptr, true); }, shows_red},
        {"blue moved under red", [&] { blue->set_parent(red, true); }, shows_blue},
        {"blue destroyed", [&] { engine.destroy(*blue); }, shows_red},
        {"a blue sprite added to red's object",
         [&] { red->add_component<SpriteRenderer>("test/marks/square").set_color({0.0f, 0.0f, 1.0f, 1.0f}); },
         shows_blue},
    };
    for (const auto& step : steps) {
        step.make();
        const Png png = shoot();
        ASSERT_TRUE(png.loaded());
        EXPECT_EQ(png.at(540, 960), step.seen) << step.change;
    }
}

TEST_F(SdlScreenshot, AnEmptySceneIsBlackAndAShotIntoAMissingFolderSaysWhy) {
    engine.build_scene("Fixture", [](Engine&) {});
    const Png png = shoot();
    ASSERT_TRUE(png.loaded());
    EXPECT_EQ(png.at(540, 960), kBlack);
    std::string problem;
    EXPECT_FALSE(shooter.shoot(engine, content.path() / "no-such-folder" / "shot.png", problem));
    EXPECT_NE(problem.find("no-such-folder"), std::string::npos) << problem;
}

}  // namespace
}  // namespace gb
