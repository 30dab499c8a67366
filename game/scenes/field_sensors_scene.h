#pragma once
// The field sensors of every stage in the world (chests, passages, quays, the bed, plates and
// groups), linked to the field controller, the hero, the covers and the banner; and the
// overlay that keeps touches off the camera.
namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;
class GameUiController;
class MainPlayerController;
class StageNameView;

void BuildFieldSensors(gb::Engine& engine, GameUiController& ui, MainPlayerController& hero,
                       StageNameView& banner, AudioManager& audio);

}  // namespace gb::game
