#pragma once
// A value tween of one property of a component, read through get(target) when the
// tween starts and written through set(target, value). The component is the target,
// so killing its tweens stops it; the owner decides how long it may live.
#include <utility>

#include "engine/tween/tween_system.h"

namespace gb::tween_detail {

template <class T, class Target, class Get, class Set>
TweenHandle property_tween(TweenSystem& tweens, TweenOwner owner, Target& target, Get get, Set set, T end,
                           float duration) {
    Target* t = &target;
    return tweens.to<T>(
        std::move(owner), t, [t, get] { return get(*t); }, [t, set](T value) { set(*t, value); }, end,
        duration);
}

}  // namespace gb::tween_detail
