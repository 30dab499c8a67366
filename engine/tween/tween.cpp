/*
 * Turns tween times into whole microseconds and elapsed time into eased progress, and tests
 * whether a tween's owner still lives. position_of only reads the record, so the caller acts on
 * the finished flag. Owners are held by weak pointers, so TweenOwner does not extend an object's
 * life.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace gb {
namespace {
// About eleven days: far beyond any tween of the game, far below overflow.
constexpr double kMaxTweenMicros = 1e12;
}  // namespace

TweenOwner::TweenOwner(Object& object) : TweenOwner(object.weak_from_this()) {}

TweenOwner::TweenOwner(Component& component) : TweenOwner(component.weak_from_this()) {}

TweenOwner::TweenOwner(const std::weak_ptr<Object>& object) : owned_(true) {
    if (auto locked = object.lock()) {
        life_ = locked;
        object_ = locked;
        object_raw_ = locked.get();
    }
}

TweenOwner::TweenOwner(const std::weak_ptr<Component>& component) : owned_(true) {
    if (auto locked = component.lock()) {
        life_ = locked;
        object_ = locked->object().weak_from_this();
        object_raw_ = &locked->object();
    }
}

// An owner built from an expired pointer is owned but has no life, so it is dead at once, unlike
// the default owner. The raw pointer is read last, after object_ has proved unexpired.
bool TweenOwner::alive() const {
    if (!owned_) return true;
    return !life_.expired() && !object_.expired() && !object_raw_->destroyed();
}

TweenPosition position_of(const Tween& tween) {
    const bool endless = tween.loops == kEndless;
    int64_t cycle = 0;
    double within = 1.0;
    bool finished = false;
    if (tween.duration_us <= 0) {
        cycle = endless ? 0 : tween.loops - 1;
        finished = !endless;
    } else {
        // With 400 ms cycles and 3 loops, 1000 ms gives cycle 2 at 0.5; 1200 ms gives cycle 3,
        // which is held at the end of cycle 2 and finished.
        cycle = tween.elapsed_us / tween.duration_us;
        within = static_cast<double>(tween.elapsed_us % tween.duration_us) /
                 static_cast<double>(tween.duration_us);
        if (!endless && cycle >= tween.loops) {
            cycle = tween.loops - 1;
            within = 1.0;
            finished = true;
        }
    }
    // A yoyo with an even loop count therefore finishes at progress 0, back on its start value.
    const bool backwards = tween.loop_type == LoopType::Yoyo && cycle % 2 == 1;
    const float linear = static_cast<float>(backwards ? 1.0 - within : within);
    return {ease(tween.ease, linear), finished};
}

int64_t tween_micros(float seconds) {
    // Written as a negated test so that NaN also gives 0.
    if (!(seconds > 0.0f)) return 0;
    const double micros = std::min(static_cast<double>(seconds) * 1e6, kMaxTweenMicros);
    return std::llround(micros);
}

}  // namespace gb
