#pragma once
// Turns SDL's input events into the game's: the mouse is pointer 0, every finger a
// pointer of its own (one can hold the joystick while another presses a button), all in
// the UI's screen convention inside the letterboxed game area. Keys go through the
// host's desktop-key path, the one scripts' `key NAME` takes; a game controller's left
// stick and D-pad press the arrow keys, A the main action (Space) and B back (Escape).
#include <SDL.h>

#include <array>
#include <map>
#include <optional>

#include "engine/input/keyboard.h"
#include "engine/ui/pointer_router.h"
#include "platform/front_end.h"
#include "platform/sdl/letterbox.h"

namespace gb::sdl {

// Where the game sits: the letterboxed area in drawable pixels, and how many drawable
// pixels a window coordinate is (above 1 on high-density displays).
struct InputSpace {
    PixelRect area;
    Vec2 drawable_size;
    Vec2 drawable_per_window{1.0f, 1.0f};
};

class SdlInput {
public:
    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // True when the event was input and has been passed on.
    bool handle(const SDL_Event& event, const InputSpace& space, FrontEndHost& host);

    static std::optional<Key> key_for(SDL_Scancode scancode);

private:
    void pointer(FrontEndHost& host, int id, PointerPhase phase, Vec2 drawable, const InputSpace& space);
    bool mouse(const SDL_Event& event, const InputSpace& space, FrontEndHost& host);
    bool finger(const SDL_Event& event, const InputSpace& space, FrontEndHost& host);
    bool controller(const SDL_Event& event, FrontEndHost& host);
    // A controller's hold of a key; only changes reach the host.
    void hold(FrontEndHost& host, Key key, bool down);
    int free_finger_id() const;

    bool mouse_down_ = false;
    std::map<SDL_FingerID, int> fingers_;  // to pointer ids
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    std::array<bool, kKeyCount> held_by_controller_{};
};

}  // namespace gb::sdl
