/*
 * Each step moves the camera toward its target and then works out a shake offset, which is kept
 * apart from the position so that it does not disturb the following. CameraSystem steps the live
 * camera alone, so the others neither follow nor advance their noise through it.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>

#include "engine/camera/value_noise.h"
#include "engine/engine.h"

namespace gb {
namespace {

// ln(100): after `damping` seconds only 1% of the distance is left.
constexpr float kCatchUpRate = 4.6051702f;
// Gives y a noise sequence of its own; with one seed both axes would shake together along a
// diagonal.
constexpr uint32_t kSecondAxisSeed = 0x68bc21ebu;

float damp(float current, float goal, float damping, float dt, bool snap) {
    if (snap || damping <= 0.0f) return goal;
    if (dt <= 0.0f) return current;
    // With damping 1 and dt 0.02 about 0.912 of the distance is kept, and 50 such frames leave 1%.
    // For a goal at rest the result does not depend on how the time is cut into frames.
    const float kept = std::exp(-kCatchUpRate * dt / damping);
    return goal + (current - goal) * kept;
}

}  // namespace

void VirtualCamera::Awake() {
    noise_seed_ = static_cast<uint32_t>(engine().random().seed());
    engine().cameras().add(*this);
}

void VirtualCamera::OnEnable() {
    enable_order_ = engine().cameras().note_enabled(*this);
}

void VirtualCamera::OnDestroy() {
    engine().cameras().remove(*this);
}

void VirtualCamera::set_follow(Object* target) {
    follow_ = target ? target->weak_from_this() : std::weak_ptr<Object>{};
}

Object* VirtualCamera::follow() const {
    Object* target = follow_.lock().get();
    return target && !target->destroyed() ? target : nullptr;
}

void VirtualCamera::set_lens_ortho_size(float size) {
    if (size > 0.0f) lens_ortho_size_ = size;
}

void VirtualCamera::set_damping(Vec2 seconds) {
    damping_ = {seconds.x < 0.0f ? 0.0f : seconds.x, seconds.y < 0.0f ? 0.0f : seconds.y};
}

void VirtualCamera::step(float dt, bool snap) {
    follow_target(dt, snap);
    // While dt is 0 the noise time stands still, so the shake freezes with the game.
    if (dt > 0.0f) noise_time_ += dt;
    const float t = noise_time_ * profile_.frequency * noise_frequency_;
    const float reach = noise_amplitude_ * profile_.amplitude;
    shake_ = Vec2{value_noise(noise_seed_, t), value_noise(noise_seed_ ^ kSecondAxisSeed, t)} * reach;
}

void VirtualCamera::follow_target(float dt, bool snap) {
    const Object* target = follow();
    if (!target) return;
    const Vec3 at = object().position();
    const Vec2 goal = target->position().xy() + follow_offset_;
    object().set_position(
        {damp(at.x, goal.x, damping_.x, dt, snap), damp(at.y, goal.y, damping_.y, dt, snap), at.z});
}

}  // namespace gb
