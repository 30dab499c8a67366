/*
 * Runs one finger's hold on a floating stick: press() fixes the origin and hands out a number, and
 * drag() and release() act only for that number. The direction is the offset from the origin over
 * the radius, and each press or drag places the visuals again from the two.
 */
#include "engine/ui/joystick.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_math.h"

namespace gb {
namespace {

std::weak_ptr<Object> weak_of(Object* o) {
    return o ? o->weak_from_this() : std::weak_ptr<Object>{};
}

}  // namespace

Joystick::Joystick(float radius) : Component("Joystick") {
    set_radius(radius);
}

void Joystick::set_radius(float radius) {
    // Keeps the division in drag() away from zero; a NaN radius also becomes 1.
    radius_ = radius >= 1.0f ? radius : 1.0f;
}

void Joystick::set_visuals(Object* background, Object* handle) {
    background_ = weak_of(background);
    handle_ = weak_of(handle);
    if (!held_) hide_visuals();
}

void Joystick::reset() {
    held_ = false;
    direction_ = {};
    hide_visuals();
}

bool Joystick::accepts(Vec2 canvas_point) const {
    if (held_ || !is_active_and_enabled()) return false;
    const auto local = canvas_to_local(object(), canvas_point);
    return local && rect_frame(object()).local.contains(*local);
}

int Joystick::press(Vec2 canvas_point) {
    held_ = true;
    origin_ = canvas_point;
    direction_ = {};
    show_visuals();
    return ++hold_;
}

void Joystick::drag(int hold, Vec2 canvas_point) {
    // A number from a hold that reset() has ended must not move a later one.
    if (!held_ || hold != hold_) return;
    const Vec2 offset = (canvas_point - origin_) * (1.0f / radius_);
    const float length = offset.length();
    // With radius 100 an offset of (30, 40) gives (0.3, 0.4), while (300, 400) has length 5 after
    // the division and is cut to (0.6, 0.8).
    direction_ = length > 1.0f ? offset * (1.0f / length) : offset;
    show_visuals();
}

void Joystick::release(int hold) {
    if (held_ && hold == hold_) reset();
}

void Joystick::show_visuals() {
    if (auto background = background_.lock()) {
        background->set_active(true);
        set_canvas_position(*background, origin_);
    }
    if (auto handle = handle_.lock()) {
        handle->set_active(true);
        set_canvas_position(*handle, origin_ + direction_ * radius_);
    }
}

void Joystick::hide_visuals() {
    if (auto background = background_.lock()) background->set_active(false);
}

}  // namespace gb
