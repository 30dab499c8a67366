#pragma once
// The windows of the game's menu that the field needs from the start: the fish book, the
// bag, the equipment lists, the rod setting and the settings page, each on its own object under "MenuWindows"
// and linked to the field controller. Their panels join the scene with the menu itself.
namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;
class MainPlayerController;

void BuildMenuWindows(gb::Engine& engine, GameUiController& ui, MainPlayerController& hero,
                      AudioManager& audio);

}  // namespace gb::game
