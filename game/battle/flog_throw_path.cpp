/*
 * Moves the object to a goal along y = a*x*x + b*x, measured from its start. PUB_Throw fixes the
 * coefficients and enables the component; Update advances x each frame until it passes the goal,
 * then disables itself.
 */
#include "game/battle/flog_throw_path.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/tween/tween_system.h"

namespace gb::game {

FlogThrowPath::FlogThrowPath() : Component("FlogThrowPath") { set_enabled(false); }

void FlogThrowPath::PUB_Throw(gb::Vec3 goal) {
    offset_ = object().position();
    goal_ = goal;
    tx_ = goal.x - offset_.x;
    const float ty = goal.y - offset_.y;
    if (tx_ == 0.0f) {
        set_enabled(false);
        const gb::Vec3 bend = m_Middle ? m_Middle->position() : offset_;
        const gb::Vec3 mid{bend.x, offset_.y - 0.5f * (std::fabs(goal.y) - std::fabs(offset_.y)), bend.z};
        engine().tweens().path(object(), {mid, goal}, CURVE_TIME);
        return;
    }
    b_ = std::tan(tx_ > 0.0f ? SLOPE_RIGHT : SLOPE_LEFT);
    // Solved so that the curve meets the goal at x = tx_; a zero tx_ has returned above, so the
    // division is defined.
    a_ = (ty - tx_ * b_) / (tx_ * tx_);
    step_ = (tx_ > 0.0f || tx_ > FAR_LEFT) ? std::fabs(tx_) * STEP_SHARE : FAR_LEFT_STEP;
    x_ = 0.0f;
    set_enabled(true);
}

void FlogThrowPath::Update() {
    const bool past = tx_ > 0.0f ? x_ > tx_ : x_ < tx_;
    if (past) {
        // The last step can overshoot, so the object is put exactly on the goal.
        object().set_position(goal_);
        set_enabled(false);
        return;
    }
    object().set_position({x_ + offset_.x, a_ * x_ * x_ + b_ * x_ + offset_.y, offset_.z});
    x_ += tx_ > 0.0f ? step_ : -step_;
}

}  // namespace gb::game
