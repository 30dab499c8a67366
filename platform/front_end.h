#pragma once
// The seam between the running game and a platform back end (headless, SDL). The game
// session drives the frames; the front end feeds it the platform's events before each
// frame, shows the frame after it, and writes screenshots. Nothing above this knows
// which front end runs.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/input/keyboard.h"

namespace gb {

class AudioBackend;
class Engine;

// What the running game offers its front end.
class FrontEndHost {
public:
    virtual ~FrontEndHost() = default;
    virtual Engine& engine() = 0;
    // The window was closed or the user asked to quit: the game saves and stops.
    virtual void request_quit() = 0;
    // The platform sent the app to the background (true: the game saves) or brought it back.
    virtual void set_in_background(bool in_background) = 0;
    // A desktop key went down or up. Pointer input goes straight to engine().ui().push_pointer.
    virtual void key_event(Key key, bool down) = 0;
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // True: no window and no audio device; frames run as fast as the machine allows and
    // the game ends with its script or its autoplay.
    virtual bool headless() const = 0;
    // Once, before the first frame: the screen size, the renderer, window set-up.
    virtual void attach(Engine& engine) = 0;
    // The device that plays sound; nothing for none.
    virtual AudioBackend* audio_backend() = 0;
    // Opens a checked link in the system's browser or mail client; empty: links are only logged.
    virtual std::function<void(const std::string&)> link_opener() = 0;
    // Before each frame: hands the platform's input and window events to the host.
    virtual void poll_events(FrontEndHost& host) = 0;
    // After each frame: shows it; a windowed front end keeps to real time here.
    virtual void present(Engine& engine) = 0;
    // Writes the current frame as a PNG; false with the reason in `problem`.
    virtual bool take_screenshot(Engine& engine, const std::filesystem::path& file, std::string& problem) = 0;
    // F11 on the desktop; a front end without a window ignores it.
    virtual void toggle_fullscreen() {}
};

}  // namespace gb
