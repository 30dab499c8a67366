/*
 * Checks what callers set on a body, and adds the body to the physics world or removes it as the
 * component is enabled and disabled.
 */
#include "engine/physics/rigidbody2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace gb {
namespace {

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void Rigidbody2D::set_velocity(Vec2 velocity) {
    if (!finite(velocity)) {
        log::error("Rigidbody2D: velocity is not a finite number; kept the previous one");
        return;
    }
    velocity_ = velocity;
}

void Rigidbody2D::set_mass(float mass) {
    // Zero is refused as well, since the force is divided by the mass.
    if (!(std::isfinite(mass) && mass > 0.0f)) {
        log::error("Rigidbody2D: mass must be positive; kept the previous one");
        return;
    }
    mass_ = mass;
}

void Rigidbody2D::add_force(Vec2 force) {
    if (!finite(force)) {
        log::error("Rigidbody2D: force is not a finite number; ignored");
        return;
    }
    // Calls add up, so a single NaN let in here would spoil the whole sum.
    force_ = force_ + force;
}

void Rigidbody2D::Awake() {
    order_ = engine().physics().next_order();
}
void Rigidbody2D::OnEnable() {
    engine().physics().add_body(*this);
}
void Rigidbody2D::OnDisable() {
    engine().physics().remove_body(*this);
}
// Removes the body here too, without relying on OnDisable having run.
void Rigidbody2D::OnDestroy() {
    engine().physics().remove_body(*this);
}

}  // namespace gb
