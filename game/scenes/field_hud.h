#pragma once
// The heads-up display of the field and the controller that runs it: the move-mode and
// fish-mode bars, the gold tab, the check and ride buttons and the information ticker.
namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;
class SceneLayout;

// Adds the controller to `systems` and the display under `canvas`, wired to each other.
GameUiController& BuildFieldHud(gb::Engine& engine, const SceneLayout& layout, gb::Object& systems,
                                gb::Object& canvas, AudioManager& audio);

}  // namespace gb::game
