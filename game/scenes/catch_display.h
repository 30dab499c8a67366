#pragma once
// The display of a catch in the game scene: the caught fish over the hero, the reel gauge,
// the result window with its material rows, and the window of a first catch, all linked to
// the field controller.
namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MainPlayerController;
class SceneLayout;

// The UI goes under `canvas`, drawn over what is already there.
void BuildCatchDisplay(gb::Engine& engine, const SceneLayout& layout, gb::Object& canvas,
                       GameUiController& ui, MainPlayerController& hero);

}  // namespace gb::game
