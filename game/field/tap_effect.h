#pragma once
// The ring that blooms under a finger wherever the screen is touched, so a tap always
// answers even where nothing takes it. Each one grows, fades and removes itself.
#include "engine/core/math.h"

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

inline constexpr float TAP_EFFECT_RAISE = 30.0f;  // canvas units above the touch, clear of the fingertip
inline constexpr float TAP_EFFECT_TIME = 0.35f;

// The effect for a touch at `canvas_point`, under `container` (which spans the canvas).
gb::Object& MakeTapEffect(gb::Engine& engine, gb::Object& container, gb::Vec2 canvas_point);

}  // namespace gb::game
