#pragma once
// The game scene. For now it holds what every later piece of the field stands on: the
// scene's systems, the main camera, the floating joystick and the full-screen covers.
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
