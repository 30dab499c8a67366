#include "game/ui_anim/ani_bounce.h"

#include "engine/engine.h"

namespace gb::game {
namespace {

// Scales x and y only; the depth scale stays as the scene set it.
void ScaleXY(gb::Object& object, float x, float y, float delay, float seconds) {
    const float z = object.local_scale().z;
    object.engine().tweens().scale(object, {x, y, z}, seconds).delay(delay);
}

}  // namespace

void AniBounce::Start() {
    Bounce();
}

// Every step is timed from the start of the cycle.
void AniBounce::Bounce() {
    gb::TweenSystem& tweens = engine().tweens();
    tweens.local_move_z(object(), 0.5f, 0.3f);
    ScaleXY(object(), 0.3f, 0.3f, 0.2f, 0.2f);
    ScaleXY(object(), 0.2f, 0.4f, 0.5f, 0.2f);
    tweens.local_move_z(object(), 1.0f, 0.3f).delay(0.5f).on_complete([this] { Bounce(); });
}

}  // namespace gb::game
