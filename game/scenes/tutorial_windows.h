#pragma once
// The seven tutorial windows, laid out from TUTORIAL_LAYOUT_FILE on a canvas over the menu:
// each page an illustration with its texts, the page dots and the next/close button. Each
// window's component sits on its own object under "TutorialWindows" and its window control
// answers to the component's name, which the menu's tutorial buttons and the story open.
#include <array>
#include <cstddef>
#include <string_view>

#include "game/foundation/text_keys.h"

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;

inline constexpr std::string_view TUTORIAL_LAYOUT_FILE = "scenes/tutorials.json";

// The tutorials in the menu's order, with their titles and their pages: `count` pages from
// page `first` of the builder's page table.
struct TutorialEntry {
    const char* window;
    EN_STR_KEY_UI title;
    std::size_t first;
    std::size_t count;
};
inline constexpr std::array<TutorialEntry, 7> TUTORIALS = {{
    {"MainFishingTutorialWindow", EN_STR_KEY_UI::TUTOLIAL_FISH, 0, 4},
    {"MainInfoTutorialWindow", EN_STR_KEY_UI::TUTOLIAL_INFO, 4, 3},
    {"MainMatTutorialWindow", EN_STR_KEY_UI::TUTOLIAL_MAT, 7, 6},
    {"MainGoldTutorialWindow", EN_STR_KEY_UI::TUTOLIAL_GOLD, 13, 1},
    {"MainFoodTutorialWindow", EN_STR_KEY_UI::TUTOLIAL_FOOD, 14, 2},
    {"MainCmTutorialWindow", EN_STR_KEY_UI::TUTOLIAL_CM, 16, 2},
    {"MainShipTutorialWindow", EN_STR_KEY_UI::TUTOLIAL_SHIP, 18, 4},
}};

void BuildTutorialWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio);

}  // namespace gb::game
