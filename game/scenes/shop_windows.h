#pragma once
// The shop and the sell window, laid out from SHOP_LAYOUT_FILE on a canvas under the menu's, so
// the new-item notice lies over them. The shopkeepers open them by name through the field
// controller's MainShopWindow link.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;

inline constexpr std::string_view SHOP_LAYOUT_FILE = "scenes/shop.json";

// After the menu windows, whose bag, lists and notice the shop and the sale use.
void BuildShopWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio);

}  // namespace gb::game
