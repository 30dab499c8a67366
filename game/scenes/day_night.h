#pragma once
// The clock of the game scene with what it switches: the global light, the three colour
// looks, the night lights around the hero and the time tab on the HUD.
namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class AudioManager;
class DispChangeManager;
class SceneLayout;

DispChangeManager& BuildDayNight(gb::Engine& engine, const SceneLayout& layout, gb::Object& systems,
                                 gb::Object& hud, gb::Object& hero, AudioManager& audio);

}  // namespace gb::game
