#pragma once
// Tweens of a component's colour, fill and volume, beside fade.h's alpha: a tint of
// anything with color() and set_color() (images, texts, sprites), the fill of an image,
// the volume of an audio source. Each takes its owner like every tween.
#include "engine/tween/property_tween.h"

namespace gb {

template <class Tinted>
TweenHandle tint(TweenSystem& tweens, TweenOwner owner, Tinted& tinted, Color color, float duration) {
    return tween_detail::property_tween<Color>(
        tweens, std::move(owner), tinted, [](Tinted& t) { return t.color(); },
        [](Tinted& t, Color c) { t.set_color(c); }, color, duration);
}

template <class Filled>
TweenHandle fill(TweenSystem& tweens, TweenOwner owner, Filled& filled, float amount, float duration) {
    return tween_detail::property_tween<float>(
        tweens, std::move(owner), filled, [](Filled& f) { return f.fill_amount(); },
        [](Filled& f, float a) { f.set_fill_amount(a); }, amount, duration);
}

template <class Sounding>
TweenHandle volume(TweenSystem& tweens, TweenOwner owner, Sounding& source, float level, float duration) {
    return tween_detail::property_tween<float>(
        tweens, std::move(owner), source, [](Sounding& s) { return s.volume(); },
        [](Sounding& s, float v) { s.set_volume(v); }, level, duration);
}

}  // namespace gb
