/*
 * Translates one SDL event at a time into key events on the host or pointer events on the UI.
 * Keyboard events are dealt with first; the rest are offered to the mouse, finger and controller
 * handlers in turn until one claims them. A claimed event may still be dropped, such as a press in
 * the black bars. Which pointers are down and which keys a controller holds is remembered between
 * events, so for these a release is passed on only when its press was.
 */
#include "platform/sdl/sdl_input.h"

#include "engine/engine.h"

namespace gb::sdl {
namespace {

// How far the stick must lean before it counts as an arrow key, of 32767.
constexpr int kStickDeadZone = 12000;

}  // namespace

SdlInput::~SdlInput() {
    for (auto& [id, controller] : controllers_)
        SDL_GameControllerClose(controller);
}

// Scancodes name the key's place on the keyboard, not its letter, so W, A, S and D keep their
// shape on other layouts. Both Enter keys give the same Key.
std::optional<Key> SdlInput::key_for(SDL_Scancode scancode) {
    switch (scancode) {
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_F11:
            return Key::F11;
        case SDL_SCANCODE_F12:
            return Key::F12;
        default:
            return std::nullopt;
    }
}

bool SdlInput::handle(const SDL_Event& event, const InputSpace& space, FrontEndHost& host) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down while a key is held; the host gets one down per press. Keys
            // without a mapping are claimed too, but reach no one.
            if (event.key.repeat) return true;
            if (const auto key = key_for(event.key.keysym.scancode))
                host.key_event(*key, event.type == SDL_KEYDOWN);
            return true;
        default:
            break;
    }
    return mouse(event, space, host) || finger(event, space, host) || controller(event, host);
}

// A press outside the game area is dropped, while moves and releases are clamped to its edge, so a
// drag that leaves the area carries on and its release still arrives. Callers test a press
// themselves beforehand, to keep their own record of what is down in step with what was sent.
void SdlInput::pointer(FrontEndHost& host, int id, PointerPhase phase, Vec2 drawable,
                       const InputSpace& space) {
    Vec2 screen;
    if (phase == PointerPhase::Down) {
        const std::optional<Vec2> inside = to_game_screen(space.area, drawable);
        if (!inside) return;
        screen = *inside;
    } else {
        screen = to_game_screen_clamped(space.area, drawable);
    }
    host.engine().ui().push_pointer({id, phase, screen});
}

bool SdlInput::mouse(const SDL_Event& event, const InputSpace& space, FrontEndHost& host) {
    const bool button = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (!button && event.type != SDL_MOUSEMOTION) return false;
    // Touches also arrive as mouse events; the finger events carry them already.
    if ((button ? event.button.which : event.motion.which) == SDL_TOUCH_MOUSEID) return true;
    const Vec2 window = button ? Vec2{static_cast<float>(event.button.x), static_cast<float>(event.button.y)}
                               : Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
    // Mouse positions come in window coordinates. With two drawable pixels to each, a click at
    // (100, 50) becomes (200, 100).
    const Vec2 drawable{window.x * space.drawable_per_window.x, window.y * space.drawable_per_window.y};
    if (event.type == SDL_MOUSEMOTION) {
        // Motion counts only during a press; plain hovering is claimed and goes no further.
        if (mouse_down_) pointer(host, 0, PointerPhase::Move, drawable, space);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // A press in the bars is no press; its release is then none either.
        if (down && !to_game_screen(space.area, drawable)) return true;
        if (!down && !mouse_down_) return true;
        // Also read by free_finger_id, which leaves out id 0 while this is set.
        mouse_down_ = down;
        pointer(host, 0, down ? PointerPhase::Down : PointerPhase::Up, drawable, space);
    }
    return true;
}

// Gives the lowest id no finger is using. With fingers on 0 and 1, lifting the first makes 0 free
// again, and the next touch takes it while the other keeps 1.
int SdlInput::free_finger_id() const {
    // The first finger is the primary pointer unless the mouse holds it.
    for (int id = mouse_down_ ? 1 : 0;; ++id) {
        bool taken = false;
        for (const auto& [finger, used] : fingers_)
            taken = taken || used == id;
        if (!taken) return id;
    }
}

bool SdlInput::finger(const SDL_Event& event, const InputSpace& space, FrontEndHost& host) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP)
        return false;
    const SDL_TouchFingerEvent& f = event.tfinger;
    // Finger positions are fractions of the window, so they scale by the whole drawable: 0.5
    // across 1080 pixels is 540.
    const Vec2 drawable{f.x * space.drawable_size.x, f.y * space.drawable_size.y};
    if (event.type == SDL_FINGERDOWN) {
        // A touch that begins in the bars gets no entry in the map, so its later moves and its
        // lift find nothing below and are ignored, even if it slides into the game.
        if (!to_game_screen(space.area, drawable)) return true;
        const int id = free_finger_id();
        fingers_[f.fingerId] = id;
        pointer(host, id, PointerPhase::Down, drawable, space);
        return true;
    }
    auto it = fingers_.find(f.fingerId);
    if (it == fingers_.end()) return true;
    const int id = it->second;
    // The id was copied out above because erasing invalidates the iterator. The entry goes now so
    // that the next touch can reuse the id.
    if (event.type == SDL_FINGERUP) fingers_.erase(it);
    pointer(host, id, event.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move, drawable, space);
    return true;
}

// The state is kept per key, not per control: a stick reports many values during one lean, but
// only the first past the threshold becomes a press, and a D-pad press of a key already held sends
// nothing.
void SdlInput::hold(FrontEndHost& host, Key key, bool down) {
    bool& held = held_by_controller_[static_cast<size_t>(key)];
    if (held == down) return;
    held = down;
    host.key_event(key, down);
}

bool SdlInput::controller(const SDL_Event& event, FrontEndHost& host) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // When a controller is added, the event carries a device index; when it is removed, an
            // instance id. The map is therefore keyed by instance id, asked of the opened
            // controller. One that fails to open is left out.
            if (SDL_GameController* c = SDL_GameControllerOpen(event.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(event.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION: {
            const int value = event.caxis.value;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                // Both directions are updated on every report, so a stick thrown from -20000 to
                // 15000 releases Left before it presses Right. At exactly 12000 either way it
                // still counts as centred.
                hold(host, Key::Left, value < -kStickDeadZone);
                hold(host, Key::Right, value > kStickDeadZone);
            } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                // SDL's vertical axis grows downwards, so a negative value is up.
                hold(host, Key::Up, value < -kStickDeadZone);
                hold(host, Key::Down, value > kStickDeadZone);
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            switch (event.cbutton.button) {
                case SDL_CONTROLLER_BUTTON_A:
                    hold(host, Key::Space, down);
                    break;
                case SDL_CONTROLLER_BUTTON_B:
                    hold(host, Key::Escape, down);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
                    hold(host, Key::Left, down);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
                    hold(host, Key::Right, down);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_UP:
                    hold(host, Key::Up, down);
                    break;
                case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
                    hold(host, Key::Down, down);
                    break;
                default:
                    break;
            }
            return true;
        }
        default:
            return false;
    }
}

}  // namespace gb::sdl
