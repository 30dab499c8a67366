#pragma once
// What the executable plugs into the command line: the scenes, and the pieces of the
// platform back ends that this build has. Tests plug in fixture scenes instead.
#include <functional>
#include <memory>

#include "app/game_session.h"
#include "platform/front_end.h"
#include "platform/headless/headless_front_end.h"

namespace gb::app {

// How the player asked for the window.
struct WindowRequest {
    bool fullscreen = false;
    bool stats = false;
};

struct GamePlatform {
    // Every scene of the game.
    SceneRegistrar register_scenes;
    // The front end with a window and sound; empty when the build has none.
    std::function<std::unique_ptr<FrontEnd>(const WindowRequest&)> windowed;
    // Draws frames for screenshots without a window; empty when the build has no software renderer.
    headless::ScreenshotWriter screenshots;
};

// The scenes of the game, the SDL window and SDL's software renderer for headless screenshots.
GamePlatform default_platform();

}  // namespace gb::app
