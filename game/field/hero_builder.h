#pragma once
// Puts the hero into a scene: the body drawn from the appearance parts, the rod, the
// footstep dust, the ship body, the aiming marker, the float with its zones and the line.
#include "engine/core/math.h"

namespace gb {
class Engine;
class Joystick;
class Object;
class VirtualCamera;
}  // namespace gb

namespace gb::game {

class AudioManager;
class MainPlayerController;

// The hero's feet, the circle he stands on and collides with, in his own units (the hero is
// drawn at MainPlayerController::CHARA_SCALE); the world check keeps arrivals clear of passages.
inline constexpr float HERO_FEET_RADIUS = 0.2f;
inline constexpr gb::Vec2 HERO_FEET_OFFSET{0.0f, -0.4f};

struct HeroLinks {
    gb::Joystick* joystick = nullptr;
    AudioManager* audio = nullptr;
    gb::VirtualCamera* camera = nullptr;  // follows the hero when given
    gb::Vec3 start;                       // world position of the hero
};

// The hero object is named "Player" (tag "Player", land layer) and placed under `parent`
// (the scene root when null); the marker and the float go to the scene root, apart from the
// hero, so that they stay where they are thrown.
MainPlayerController& BuildHero(gb::Engine& engine, gb::Object* parent, const HeroLinks& links);

}  // namespace gb::game
