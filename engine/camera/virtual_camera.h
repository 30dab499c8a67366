#pragma once
// Where the main camera should be: following a target object with per-axis damping,
// at a lens size, shaken by noise. The live virtual camera (the active one of highest
// priority, the most recently enabled on a tie) drives the main camera each frame.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

// How strong and how fast a shake of amplitude 1 is.
struct NoiseProfile {
    float amplitude = 0.25f;  // world units
    float frequency = 8.0f;   // lattice points a second
};

class VirtualCamera : public Component {
public:
    VirtualCamera() : Component("VirtualCamera") {}

    // A destroyed target leaves the camera where it is.
    void set_follow(Object* target);
    Object* follow() const;
    Vec2 follow_offset() const { return follow_offset_; }
    void set_follow_offset(Vec2 offset) { follow_offset_ = offset; }

    float lens_ortho_size() const { return lens_ortho_size_; }
    void set_lens_ortho_size(float size);

    // Seconds to catch up with the target on each axis (about 99% of the way); 0 snaps.
    Vec2 damping() const { return damping_; }
    void set_damping(Vec2 seconds);

    // The shake: 0 is still; the profile says what an amplitude of 1 means.
    float noise_amplitude() const { return noise_amplitude_; }
    void set_noise_amplitude(float gain) { noise_amplitude_ = gain; }
    float noise_frequency() const { return noise_frequency_; }
    void set_noise_frequency(float gain) { noise_frequency_ = gain; }
    void set_noise_profile(NoiseProfile profile) { profile_ = profile; }
    // Added to the main camera's position, not to this camera's own.
    Vec2 shake_offset() const { return shake_; }

    int priority() const { return priority_; }
    void set_priority(int priority) { priority_ = priority; }
    uint64_t enable_order() const { return enable_order_; }

    // One frame of following and shaking; snap jumps straight to the target.
    void step(float dt, bool snap);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void follow_target(float dt, bool snap);

    std::weak_ptr<Object> follow_;
    Vec2 follow_offset_;
    float lens_ortho_size_ = 5.0f;
    Vec2 damping_{1.0f, 1.0f};
    float noise_amplitude_ = 0.0f;
    float noise_frequency_ = 1.0f;
    NoiseProfile profile_;
    float noise_time_ = 0.0f;
    uint32_t noise_seed_ = 0;
    Vec2 shake_;
    int priority_ = 10;
    uint64_t enable_order_ = 0;
};

}  // namespace gb
