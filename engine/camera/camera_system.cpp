/*
 * Picks the live virtual camera each frame, steps it, and copies its position, shake and lens size
 * to the main camera. The lists hold plain pointers that the components add and remove, so a
 * component must be removed before it dies. last_live_ remembers which virtual camera was stepped
 * last and so decides whether the next step glides or snaps to the target.
 */
#include "engine/camera/camera_system.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/object.h"

namespace gb {

// The camera moves in scaled time, so it holds still while the game is paused.
void CameraSystem::late_update(float scaled_dt, float /*unscaled_dt*/) {
    VirtualCamera* live = live_virtual_camera();
    if (!live) return;
    live->step(scaled_dt, live != last_live_);
    last_live_ = live;
    Camera* camera = main_camera();
    if (!camera) return;
    const Vec3 eye = live->object().position();
    const Vec2 shake = live->shake_offset();
    // The main camera keeps its own z. The shake is added here only, so it does not feed back into
    // the follow position.
    camera->object().set_position({eye.x + shake.x, eye.y + shake.y, camera->object().position().z});
    camera->set_ortho_size(live->lens_ortho_size());
}

Camera* CameraSystem::main_camera() const {
    Camera* first = nullptr;
    for (Camera* camera : cameras_) {
        if (!camera->is_active_and_enabled()) continue;
        if (camera->object().tag() == "MainCamera") return camera;
        if (!first) first = camera;
    }
    return first;
}

VirtualCamera* CameraSystem::live_virtual_camera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : virtual_cameras_) {
        if (!camera->is_active_and_enabled()) continue;
        if (!best || camera->priority() > best->priority() ||
            (camera->priority() == best->priority() && camera->enable_order() > best->enable_order())) {
            best = camera;
        }
    }
    return best;
}

void CameraSystem::remove(Camera& camera) {
    std::erase(cameras_, &camera);
}

void CameraSystem::remove(VirtualCamera& camera) {
    std::erase(virtual_cameras_, &camera);
    // A stale pointer could equal the address of a camera created later, which would then glide
    // where it should snap.
    if (last_live_ == &camera) last_live_ = nullptr;
}

uint64_t CameraSystem::note_enabled(VirtualCamera& camera) {
    // Enabled again after a break: it starts on its target like a new one.
    if (last_live_ == &camera) last_live_ = nullptr;
    return ++enable_count_;
}

}  // namespace gb
