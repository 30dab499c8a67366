#pragma once
// Advances every animator and fires the events of the frames it passes; keeps the
// controllers loaded from content so each file is read (and reported) once.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace gb {

class Animator;
class Resources;

class AnimatorSystem {
public:
    // Scaled animators take scaled_dt, unscaled ones the real frame time.
    void advance(float scaled_dt, float unscaled_dt);

    // content/anim/<name>.json; null (reported once) when it cannot be read or is malformed.
    std::shared_ptr<const AnimatorController> controller(const Resources& resources, std::string_view name);

    // Called by Animator.
    void add(Animator& animator) { animators_.push_back(&animator); }
    void remove(Animator& animator);

private:
    std::vector<Animator*> animators_;  // null slots are removed after the pass that saw them go
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
    bool advancing_ = false;
};

}  // namespace gb
