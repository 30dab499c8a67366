#include "engine/anim/animator_system.h"

namespace gb {

void AnimatorSystem::advance(float /*scaled_dt*/, float /*unscaled_dt*/) {}

}  // namespace gb
