/*
 * Pure tests on two parties: blocks_motion picks the obstacles of a slide, reports_trigger the
 * pairs handed to the trigger tracker. No pair passes both, since one needs a trigger and the
 * other refuses any.
 */
#include "engine/physics/contact_rules.h"

namespace gb {
namespace {

bool on_moving_body(const ContactParty& p) {
    return p.body && p.body->moves();
}
bool same_body(const ContactParty& a, const ContactParty& b) {
    // Two null bodies do not count as the same body.
    return a.body && a.body == b.body;
}

}  // namespace

bool reports_trigger(const ContactParty& a, const ContactParty& b, const LayerMatrix& layers) {
    if (!a.trigger && !b.trigger) return false;
    if (!on_moving_body(a) && !on_moving_body(b)) return false;
    if (same_body(a, b)) return false;
    return layers.collide(a.layer, b.layer);
}

bool blocks_motion(const ContactParty& mover, const ContactParty& obstacle, const LayerMatrix& layers) {
    if (mover.trigger || obstacle.trigger) return false;
    if (same_body(mover, obstacle)) return false;
    return layers.collide(mover.layer, obstacle.layer);
}

}  // namespace gb
