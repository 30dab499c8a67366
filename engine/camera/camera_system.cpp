#include "engine/camera/camera_system.h"

namespace gb {

void CameraSystem::late_update(float /*scaled_dt*/, float /*unscaled_dt*/) {}

}  // namespace gb
