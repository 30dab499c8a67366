/*
 * Start hands its settings to the shared endless move, on y.
 */
#include "game/ui_anim/ani_move_y.h"

#include "game/ui_anim/loop_move.h"

namespace gb::game {

void AniMoveY::Start() {
    LoopMove(object(), MoveAxis::Y, m_MoveY, m_Speed, m_WolrdRect);
}

}  // namespace gb::game
