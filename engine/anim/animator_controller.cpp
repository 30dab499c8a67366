/*
 * Finds states by name and checks that a controller's indexes and clips can be followed without
 * further tests.
 */
#include "engine/anim/animator_controller.h"

namespace gb {

int AnimatorController::state_index(std::string_view state) const {
    // With duplicate names the first state wins.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

bool AnimatorController::playable() const {
    const int count = static_cast<int>(states.size());
    auto in_range = [count](int index) { return index >= 0 && index < count; };
    // Also refuses a controller without states, since no index is in range then.
    if (!in_range(default_state)) return false;
    for (const AnimatorState& state : states) {
        // Written as a negated comparison so that a NaN frame time is refused along with zero and
        // negative ones.
        if (!state.clip || state.clip->frames.empty() || !(state.clip->frame_time > 0.0f)) return false;
    }
    for (const AnimatorTransition& t : transitions) {
        if (!in_range(t.to) || (t.from != AnimatorTransition::kAnyState && !in_range(t.from))) return false;
    }
    return true;
}

}  // namespace gb
