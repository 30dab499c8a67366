#pragma once
// The item box and its four sub-windows (the In / Out choice, the bag picker, the store and the
// take quantities), laid out from ITEM_BOX_LAYOUT_FILE under the new-item notice. The box keeper
// opens it by name through the field controller's link.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;

inline constexpr std::string_view ITEM_BOX_LAYOUT_FILE = "scenes/item_box.json";

// After the menu windows, whose bag the box mirrors.
void BuildItemBoxWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio);

}  // namespace gb::game
