#include "engine/anim/animator_controller.h"

namespace gb {

int AnimatorController::state_index(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace gb
