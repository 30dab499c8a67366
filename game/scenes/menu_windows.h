#pragma once
// The game's menu: the hub with its panels (the fish book, the bag, the equipment lists, the
// tutorials, the settings page), the bag's own windows and the rod setting, laid out from
// MENU_LAYOUT_FILE on a canvas over the field. Each window's component sits on its own object
// under "MenuWindows", linked to the field controller, whose menu, map and fishing tabs open them.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;
class MainPlayerController;

inline constexpr std::string_view MENU_LAYOUT_FILE = "scenes/menus.json";

void BuildMenuWindows(gb::Engine& engine, GameUiController& ui, MainPlayerController& hero,
                      AudioManager& audio);

}  // namespace gb::game
