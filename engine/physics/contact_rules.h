#pragma once
// The one place that decides which collider pairs meet. Triggers report enter, stay and exit;
// solids stop the motion of dynamic bodies. How the events follow from the pairs that meet
// at each fixed step is in trigger_tracker.h.
#include "engine/physics/layer_matrix.h"
#include "engine/physics/rigidbody2d.h"

namespace gb {

// What the rules need to know of one collider.
struct ContactParty {
    bool trigger = false;
    const Rigidbody2D* body = nullptr;  // the attached body, if any
    int layer = 0;
};

// A trigger pair: at least one trigger; at least one side on a dynamic or kinematic body
// (static bodies count as none); not two colliders of one body; layers that collide.
bool reports_trigger(const ContactParty& a, const ContactParty& b, const LayerMatrix& layers);

// A solid obstacle for a moving collider: both solid, not of the same body, layers that collide.
bool blocks_motion(const ContactParty& mover, const ContactParty& obstacle, const LayerMatrix& layers);

}  // namespace gb
