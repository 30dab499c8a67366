#pragma once
// The splash where the float hits the water: plays once and goes; the splashes are kept for
// the next casts.
#include "engine/core/math.h"
#include "game/field/effect_pool.h"

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

class WaterSplashes {
public:
    WaterSplashes();
    gb::Object& Show(gb::Engine& engine, gb::Vec3 at);

private:
    EffectPool m_Pool;
};

}  // namespace gb::game
