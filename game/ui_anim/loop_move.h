#pragma once
// The endless back-and-forth move the looping move components share.
#include "engine/tween/tween_handle.h"

namespace gb {
class Object;
}

namespace gb::game {

enum class MoveAxis { X, Y };

// Moves one axis of the object to `to` over `seconds` and back, for ever, with the default
// easing: the transform's local axis when `world`, else the UI anchored axis.
gb::TweenHandle LoopMove(gb::Object& object, MoveAxis axis, float to, float seconds, bool world);

}  // namespace gb::game
