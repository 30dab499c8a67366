#pragma once
// The ring that blooms under a finger wherever the screen is touched, so a tap always
// answers even where nothing takes it. Each one grows, fades and goes; the rings are kept
// for the next touches.
#include "engine/core/math.h"
#include "game/field/effect_pool.h"

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

inline constexpr float TAP_EFFECT_RAISE = 30.0f;  // canvas units above the touch, clear of the fingertip
inline constexpr float TAP_EFFECT_TIME = 0.35f;

class TapEffects {
public:
    TapEffects();
    // The effect for a touch at `canvas_point`, under `container` (which spans the canvas).
    gb::Object& Show(gb::Engine& engine, gb::Object& container, gb::Vec2 canvas_point);

private:
    EffectPool m_Pool;
};

}  // namespace gb::game
