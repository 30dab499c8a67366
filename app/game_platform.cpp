#include "app/game_platform.h"

#include "game/scenes/register_scenes.h"

namespace gb::app {

GamePlatform default_platform() {
    return {game::RegisterScenes, {}, {}};
}

}  // namespace gb::app
