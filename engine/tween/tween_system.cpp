#include "engine/tween/tween_system.h"

namespace gb {

void TweenSystem::advance(float /*scaled_dt*/, float /*unscaled_dt*/) {}

}  // namespace gb
