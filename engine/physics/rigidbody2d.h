#pragma once
// A 2D body: moves its object by its velocity each fixed step and carries the colliders on
// the object and below it. The world is seen from above, so there is no gravity.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

// Dynamic bodies move by velocity and are stopped by solid colliders; kinematic bodies
// move by velocity through everything; static bodies stay where their object is put.
class Collider2D;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D final : public Component {
public:
    explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : Component("Rigidbody2D"), type_(type) {}

    BodyType body_type() const { return type_; }
    void set_body_type(BodyType type) { type_ = type; }
    bool moves() const { return type_ != BodyType::Static; }

    Vec2 velocity() const { return velocity_; }
    // A velocity that is not finite is refused.
    void set_velocity(Vec2 velocity);
    float mass() const { return mass_; }
    // Only positive, finite masses are taken.
    void set_mass(float mass);
    // Pushes a dynamic body during the next fixed step: velocity grows by force / mass × step.
    void add_force(Vec2 force);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    BodyType type_;
    Vec2 velocity_;
    Vec2 force_;
    float mass_ = 1.0f;

    // Kept by the physics world.
    uint64_t order_ = 0;
    bool registered_ = false;
    std::vector<Collider2D*> colliders_;  // valid during a step only
};

}  // namespace gb
