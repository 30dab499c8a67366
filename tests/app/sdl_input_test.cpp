/*
 * Sends hand-made SDL events through SdlInput and checks what reaches the game: pointer presses on
 * a joystick and a button, and keys as the host records them. The fixture builds a scene with both
 * controls and describes a landscape window with bars at the sides. Pointer tests hand in events,
 * then run an engine frame before they look at the controls; key tests read the host's list
 * directly, with no frame in between.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "platform/sdl/sdl_input.h"

namespace gb {
namespace {

// The game as the input sees it: an engine, and the desktop keys it was handed.
class RecordingHost : public FrontEndHost {
public:
    Engine& engine() override { return engine_; }
    void request_quit() override {}
    void set_in_background(bool) override {}
    // Keeps the calls in order, so a repeat that slips through or a missing release shows up when
    // the list is compared.
    void key_event(Key key, bool down) override { keys.emplace_back(key, down); }

    std::vector<std::pair<Key, bool>> keys;

private:
    Engine engine_;
};

// A landscape window: the game area is 540 x 960 at (690, 60), half a pixel a canvas unit.
class SdlInputTest : public ::testing::Test {
protected:
    // The screen size is that of the game area, not of the window. In canvas units the joystick
    // covers the lower half, x 0..1080 and y 0..960, and the button x 340..740 and y 1400..1600,
    // so they never overlap and a press can meet only one of them.
    SdlInputTest() {
        space.area = sdl::fit_letterbox(1920, 1080);
        space.drawable_size = {1920, 1080};
        Engine& e = host.engine();
        e.ui().set_screen_size({540, 960});
        e.build_scene("Input", [&](Engine& engine) {
            Object& canvas = engine.create_object("Canvas");
            canvas.add_component<Canvas>();
            stick = &place(engine, canvas, {540, 480}, {1080, 960}).add_component<Joystick>(100.0f);
            Object& ok = place(engine, canvas, {540, 1500}, {400, 200});
            ok.add_component<Image>();
            ok.add_component<Button>().on_click().add([this] { ++clicks; });
        });
    }

    static Object& place(Engine& engine, Object& canvas, Vec2 centre, Vec2 size) {
        Object& o = engine.create_object("Box", &canvas);
        RectTransform& r = o.make_rect();
        r.anchor_min = r.anchor_max = {0.0f, 0.0f};
        r.anchored_position = centre;
        r.size_delta = size;
        return o;
    }

    // A canvas point as the window's pixel.
    static Vec2 window_point(Vec2 canvas) {
        // Halves the units, adds the area's corner and turns y over, since the canvas counts up
        // from the bottom and the window down from the top. The button's centre (540, 1500)
        // becomes pixel (960, 270).
        return {690.0f + canvas.x * 0.5f, 60.0f + 960.0f - canvas.y * 0.5f};
    }

    // SDL gives touch positions as fractions of the window, hence the division by its full size.
    // The event must be reported as handled even when the finger lands in a bar.
    void finger(Uint32 type, SDL_FingerID id, Vec2 window) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = window.x / 1920.0f;
        e.tfinger.y = window.y / 1080.0f;
        EXPECT_TRUE(input.handle(e, space, host));
    }
    // Mouse positions are whole window pixels, unlike those of a finger. This fills the button
    // part of the event, so it suits presses and releases but not motion.
    void mouse(Uint32 type, Vec2 window) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<Sint32>(window.x);
        e.button.y = static_cast<Sint32>(window.y);
        EXPECT_TRUE(input.handle(e, space, host));
    }

    RecordingHost host;
    sdl::InputSpace space;
    sdl::SdlInput input;
    // Points to a component that belongs to the scene in the host's engine.
    Joystick* stick = nullptr;
    int clicks = 0;
};

TEST_F(SdlInputTest, OneFingerSteersTheJoystickWhileAnotherTapsAButton) {
    finger(SDL_FINGERDOWN, 11, window_point({300, 400}));
    // A move of 100 canvas units, the number given to the Joystick, which brings it to full
    // deflection.
    finger(SDL_FINGERMOTION, 11, window_point({400, 400}));
    host.engine().run_frame();
    EXPECT_TRUE(stick->held());
    EXPECT_NEAR(stick->horizontal(), 1.0f, 1e-4f);

    // Down and up arrive before the same frame, so a tap shorter than a frame must still count as
    // a click.
    finger(SDL_FINGERDOWN, 22, window_point({540, 1500}));
    finger(SDL_FINGERUP, 22, window_point({540, 1500}));
    host.engine().run_frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stick->held());  // the first finger still holds it

    finger(SDL_FINGERUP, 11, window_point({400, 400}));
    host.engine().run_frame();
    EXPECT_FALSE(stick->held());
}

TEST_F(SdlInputTest, TheMouseClicksThroughTheLetterboxAndPressesInTheBarsCountForNothing) {
    mouse(SDL_MOUSEBUTTONDOWN, window_point({540, 1500}));
    mouse(SDL_MOUSEBUTTONUP, window_point({540, 1500}));
    host.engine().run_frame();
    EXPECT_EQ(clicks, 1);

    mouse(SDL_MOUSEBUTTONDOWN, {100, 300});  // the left bar
    // The release is over the button, but its press began outside the game area, so it must not
    // complete a click.
    mouse(SDL_MOUSEBUTTONUP, window_point({540, 1500}));
    finger(SDL_FINGERDOWN, 5, {1850, 300});  // the right bar
    finger(SDL_FINGERUP, 5, window_point({540, 1500}));
    host.engine().run_frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(stick->held());
}

TEST_F(SdlInputTest, KeysAndTheControllerReachTheGameAsDesktopKeys) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    input.handle(e, space, host);
    e.key.repeat = 1;  // held down: the game has it already
    input.handle(e, space, host);
    e.type = SDL_KEYUP;
    e.key.repeat = 0;
    input.handle(e, space, host);
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_F13;  // not one of the game's keys
    input.handle(e, space, host);

    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    // Three motions make two key events: the first presses Left, the second adds nothing because
    // Left is already down, and the third releases it.
    for (Sint16 value :
         {Sint16{-20000}, Sint16{-25000}, Sint16{3000}}) {  // lean left, further, back to the middle
        axis.caxis.value = value;
        input.handle(axis, space, host);
    }
    // The state field stays zero here, as it does in the key events above, so press or release is
    // told from the event type alone.
    SDL_Event button{};
    button.type = SDL_CONTROLLERBUTTONDOWN;
    button.cbutton.button = SDL_CONTROLLER_BUTTON_B;
    input.handle(button, space, host);

    const std::vector<std::pair<Key, bool>> expected{
        {Key::Enter, true}, {Key::Enter, false}, {Key::Left, true}, {Key::Left, false}, {Key::Escape, true}};
    EXPECT_EQ(host.keys, expected);
}

}  // namespace
}  // namespace gb
