#pragma once
// The main orthographic camera and the virtual camera that drives it.
namespace gb {

class CameraSystem {
public:
    void late_update(float scaled_dt, float unscaled_dt);
};

}  // namespace gb
