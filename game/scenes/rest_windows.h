#pragma once
// The rest window, laid out from REST_LAYOUT_FILE under the new-item notice. The innkeepers and
// the hero's bed open it through the field controller's link.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;
class RestWindow;

inline constexpr std::string_view REST_LAYOUT_FILE = "scenes/rest.json";

RestWindow& BuildRestWindow(gb::Engine& engine, GameUiController& ui, AudioManager& audio);

}  // namespace gb::game
