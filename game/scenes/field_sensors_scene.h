#pragma once
// The field sensors of every stage in the world (chests, passages, quays, the bed, plates and
// groups), linked to the field controller, the hero, the covers and the banner; the lock pad
// on the HUD; and the overlay that keeps touches off the camera. Their lines go to `messages`.
namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class AudioManager;
class FieldMessages;
class GameUiController;
class MainPlayerController;
class SceneLayout;
class StageNameView;

void BuildFieldSensors(gb::Engine& engine, const SceneLayout& layout, gb::Object& hud, GameUiController& ui,
                       MainPlayerController& hero, StageNameView& banner, AudioManager& audio,
                       FieldMessages* messages);

}  // namespace gb::game
