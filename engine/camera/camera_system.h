#pragma once
// The main orthographic camera and the virtual camera that drives it: each frame
// the live virtual camera follows its target and the main camera takes its place,
// its lens size and its shake. A virtual camera that becomes live starts on its target.
#include <cstdint>
#include <vector>

namespace gb {

class Camera;
class VirtualCamera;

class CameraSystem {
public:
    void late_update(float scaled_dt, float unscaled_dt);

    // The first active camera tagged "MainCamera", else the first active camera.
    Camera* main_camera() const;
    // The active virtual camera of highest priority; the most recently enabled wins a tie.
    VirtualCamera* live_virtual_camera() const;

    // Called by the camera components.
    void add(Camera& camera) { cameras_.push_back(&camera); }
    void remove(Camera& camera);
    void add(VirtualCamera& camera) { virtual_cameras_.push_back(&camera); }
    void remove(VirtualCamera& camera);
    // Returns the camera's place in the order of enabling.
    uint64_t note_enabled(VirtualCamera& camera);

private:
    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> virtual_cameras_;
    const VirtualCamera* last_live_ = nullptr;
    uint64_t enable_count_ = 0;
};

}  // namespace gb
