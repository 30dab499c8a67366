#pragma once
// The game scene: the scene's systems, the main camera over the first island, the floating
// joystick, the field's heads-up display with its controller, and the full-screen covers.
// Placement and looks come from content/scenes/game.json.
#include <string_view>

namespace gb {
class Engine;
}

namespace gb::game {

inline constexpr std::string_view GAME_SCENE = "Game";
inline constexpr std::string_view GAME_LAYOUT_FILE = "scenes/game.json";

void BuildGameScene(gb::Engine& engine);

}  // namespace gb::game
