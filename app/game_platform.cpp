#include "app/game_platform.h"

namespace gb::app {

GamePlatform default_platform() {
    return {};
}

}  // namespace gb::app
