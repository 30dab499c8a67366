/*
 * Hooks a collider's component callbacks up to the physics world; Awake must run before OnEnable,
 * because add_collider sorts by the order_ it takes.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/object.h"
#include "engine/engine.h"

namespace gb {

void Collider2D::set_offset(Vec2 offset) {
    offset_ = offset;
    reshaped();
}

const std::string& Collider2D::tag() const {
    return object().tag();
}

Rigidbody2D* Collider2D::attached_rigidbody() const {
    return engine().physics().body_of(object());
}

void Collider2D::Awake() {
    order_ = engine().physics().next_order();
}
void Collider2D::OnEnable() {
    engine().physics().add_collider(*this);
}
void Collider2D::OnDisable() {
    engine().physics().remove_collider(*this);
}
void Collider2D::OnDestroy() {
    // If OnDisable ran first, registration_ is already zero and only the tracker's depart runs
    // again.
    engine().physics().remove_collider(*this);
}

}  // namespace gb
