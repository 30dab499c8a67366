/*
 * Steps the registered animators in the order they were added and caches controllers by name. The
 * list may change while a pass runs: additions go past the counted end, and removals leave null
 * slots that are erased afterwards.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller_loader.h"

namespace gb {

void AnimatorSystem::advance(float scaled_dt, float unscaled_dt) {
    advancing_ = true;
    // Animators created by events wait for the next frame.
    const size_t count = animators_.size();
    // Goes by index because an add during the pass can reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i];
        if (!animator || !animator->is_active_and_enabled()) continue;
        const bool unscaled = animator->update_mode() == Animator::UpdateMode::Unscaled;
        animator->advance(unscaled ? unscaled_dt : scaled_dt);
    }
    advancing_ = false;
    std::erase(animators_, nullptr);
}

void AnimatorSystem::remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    // Erasing during a pass would shift later animators down, and the loop would skip one.
    if (advancing_) {
        *it = nullptr;
    } else {
        animators_.erase(it);
    }
}

std::shared_ptr<const AnimatorController> AnimatorSystem::controller(const Resources& resources,
                                                                     std::string_view name) {
    // A failed load is stored as null, so later requests find it and do not read the file again.
    auto it = controllers_.find(name);
    if (it == controllers_.end())
        it = controllers_.emplace(std::string(name), load_animator_controller(resources, name)).first;
    return it->second;
}

}  // namespace gb
