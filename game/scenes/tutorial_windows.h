#pragma once
// The seven tutorial windows, laid out from TUTORIAL_LAYOUT_FILE on a canvas over the menu:
// each page an illustration with its texts, the page dots and the next/close button. Each
// window's component sits on its own object under "TutorialWindows" and its window control
// answers to the component's name, which the menu's tutorial buttons and the story open.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;

inline constexpr std::string_view TUTORIAL_LAYOUT_FILE = "scenes/tutorials.json";

void BuildTutorialWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio);

}  // namespace gb::game
