/*
 * LoopMove gets a single one-way tween from MoveOnce, makes it an endless yoyo and returns the
 * handle.
 */
#include "game/ui_anim/loop_move.h"

#include "engine/engine.h"

namespace gb::game {
namespace {

gb::TweenHandle MoveOnce(gb::Object& object, MoveAxis axis, float to, float seconds, bool world) {
    gb::TweenSystem& tweens = object.engine().tweens();
    // Despite its name, `world` picks the transform's local position; the other branch moves the
    // anchored position.
    if (world) {
        return axis == MoveAxis::X ? tweens.local_move_x(object, to, seconds)
                                   : tweens.local_move_y(object, to, seconds);
    }
    return axis == MoveAxis::X ? tweens.anchor_move_x(object, to, seconds)
                               : tweens.anchor_move_y(object, to, seconds);
}

}  // namespace

gb::TweenHandle LoopMove(gb::Object& object, MoveAxis axis, float to, float seconds, bool world) {
    return MoveOnce(object, axis, to, seconds, world).loops(gb::kEndless, gb::LoopType::Yoyo);
}

}  // namespace gb::game
