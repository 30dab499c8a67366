#pragma once
// The title scene: background, clouds, the logo per language, the title buttons and the
// windows (character maker, connecting, update notice, network error, settings). Placement
// and looks come from content/scenes/title.json; the wiring is here.
#include <string_view>

namespace gb {
class Engine;
}

namespace gb::game {

inline constexpr std::string_view TITLE_SCENE = "Title";
inline constexpr std::string_view TITLE_LAYOUT_FILE = "scenes/title.json";

void BuildTitleScene(gb::Engine& engine);

}  // namespace gb::game
