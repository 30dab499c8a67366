#pragma once
// Every scene of the game is registered here, under the name other code loads it by.
namespace gb {
class Engine;
}

namespace gb::game {

void RegisterScenes(gb::Engine& engine);

}  // namespace gb::game
