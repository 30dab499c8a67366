#pragma once
// The workshops: the rod maker, the bait maker and the shipwright, laid out from
// CRAFT_LAYOUT_FILE on the trade windows' canvas level, under the new-item notice. The craftsmen
// open them by name through the field controller's links.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;

inline constexpr std::string_view CRAFT_LAYOUT_FILE = "scenes/craft.json";

// After the menu windows, whose bag, lists and notice the workshops use.
void BuildCraftWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio);

}  // namespace gb::game
