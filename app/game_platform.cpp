#include "app/game_platform.h"

#include "game/scenes/register_scenes.h"
#include "platform/sdl/offscreen_shooter.h"
#include "platform/sdl/sdl_front_end.h"

namespace gb::app {

GamePlatform default_platform() {
    GamePlatform platform;
    platform.register_scenes = game::RegisterScenes;
    platform.windowed = [](const WindowRequest& request) -> std::unique_ptr<FrontEnd> {
        return std::make_unique<sdl::SdlFrontEnd>(sdl::WindowSettings{request.fullscreen, request.stats});
    };
    // One shooter for the whole run: its renderer and textures are made at the first shot.
    auto shooter = std::make_shared<sdl::OffscreenShooter>();
    platform.screenshots = [shooter](Engine& engine, const std::filesystem::path& file,
                                     std::string& problem) { return shooter->shoot(engine, file, problem); };
    return platform;
}

}  // namespace gb::app
