#pragma once
// A fade of anything with alpha() and set_alpha(): canvas groups, images, texts and sprites.
// The faded component is the tween's target, so killing its tweens stops the fade.
#include "engine/tween/tween_system.h"

namespace gb {

template <class Faded>
TweenHandle fade(TweenSystem& tweens, TweenOwner owner, Faded& faded, float alpha, float duration) {
    Faded* target = &faded;
    return tweens.to_float(
        std::move(owner), target, [target] { return target->alpha(); },
        [target](float a) { target->set_alpha(a); }, alpha, duration);
}

}  // namespace gb
