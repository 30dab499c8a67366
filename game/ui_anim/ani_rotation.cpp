/*
 * Start launches a single endless tween; linear easing keeps the speed even where one turn runs
 * into the next.
 */
#include "game/ui_anim/ani_rotation.h"

#include "engine/engine.h"

namespace gb::game {

void AniRotation::Start() {
    engine()
        .tweens()
        .local_rotate(object(), m_Angle, m_RotaTime)
        .ease(gb::Ease::Linear)
        .loops(gb::kEndless, gb::LoopType::Restart)
        .unscaled();
}

}  // namespace gb::game
