#pragma once
// The power-up window with its question, the boost tab with its countdown, the rewarded videos'
// service and the desktop's video card, and the review prompt, laid out from BOOST_LAYOUT_FILE.
// The card lies over every window; the tab stands at the right edge, out of sight until a boost
// runs.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;

inline constexpr std::string_view BOOST_LAYOUT_FILE = "scenes/boost.json";

// After the shop windows, whose sell window the double-price video rewards.
void BuildBoostWindows(gb::Engine& engine, GameUiController& ui, AudioManager& audio);

}  // namespace gb::game
