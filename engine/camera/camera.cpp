/*
 * Converts between world units and pixels around the object's position, and keeps the camera
 * listed in the engine's CameraSystem from Awake to OnDestroy, since that list holds raw pointers.
 */
#include "engine/camera/camera.h"

#include "engine/engine.h"

namespace gb {
namespace {

bool has_area(Vec2 screen_size) {
    return screen_size.x > 0.0f && screen_size.y > 0.0f;
}

}  // namespace

void Camera::Awake() {
    engine().cameras().add(*this);
}

void Camera::OnDestroy() {
    engine().cameras().remove(*this);
}

void Camera::set_ortho_size(float size) {
    if (size > 0.0f) ortho_size_ = size;
}

Vec2 Camera::world_to_screen(Vec3 world, Vec2 screen_size) const {
    const Vec2 centre = screen_size * 0.5f;
    if (!has_area(screen_size)) return centre;
    // The height alone sets the scale: 1080 pixels at size 5 show 10 units, so 108 pixels a unit
    // on both axes.
    const float pixels_per_unit = screen_size.y / (2.0f * ortho_size_);
    return centre + (world.xy() - object().position().xy()) * pixels_per_unit;
}

Vec3 Camera::screen_to_world(Vec2 screen, Vec2 screen_size) const {
    const Vec2 eye = object().position().xy();
    if (!has_area(screen_size)) return {eye.x, eye.y, 0.0f};
    const float units_per_pixel = 2.0f * ortho_size_ / screen_size.y;
    const Vec2 world = eye + (screen - screen_size * 0.5f) * units_per_pixel;
    return {world.x, world.y, 0.0f};
}

}  // namespace gb
