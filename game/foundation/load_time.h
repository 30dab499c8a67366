#pragma once
// The waiting times of the loading kinds: how long covers and delayed story steps wait.
#include "game/foundation/common.h"

namespace gb::game {

// Any value other than the three kinds waits as KIND_LOADTIME.
float GetLoadTime(Common::EN_KIND_LOADTIME kind);

}  // namespace gb::game
