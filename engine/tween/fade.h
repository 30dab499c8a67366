#pragma once
// A fade of anything with alpha() and set_alpha(): canvas groups, images, texts and sprites.
// The faded component is the tween's target, so killing its tweens stops the fade.
#include "engine/tween/property_tween.h"

namespace gb {

template <class Faded>
TweenHandle fade(TweenSystem& tweens, TweenOwner owner, Faded& faded, float alpha, float duration) {
    return tween_detail::property_tween<float>(
        tweens, std::move(owner), faded, [](Faded& f) { return f.alpha(); },
        [](Faded& f, float a) { f.set_alpha(a); }, alpha, duration);
}

}  // namespace gb
