#pragma once
// The caller's grip on one tween: fluent options, kill and alive. A handle stays
// safe to use after its tween has ended; it then does nothing.
#include <cstdint>
#include <functional>

#include "engine/tween/easing.h"
#include "engine/tween/tween.h"

namespace gb {

class TweenSystem;

class TweenHandle {
public:
    TweenHandle() = default;  // refers to no tween

    TweenHandle& duration(float seconds);
    TweenHandle& delay(float seconds);
    TweenHandle& ease(Ease curve);
    // count cycles in all (kEndless, or any negative count, for ever).
    TweenHandle& loops(int count, LoopType type = LoopType::Restart);
    // Advances by real frame time, also while the time scale is 0; so does its delay.
    TweenHandle& unscaled(bool on = true);
    // The end becomes an offset from the start value (value tweens only; before the tween starts).
    TweenHandle& relative();
    // Runs once after the final value has been written; never for endless loops or killed tweens.
    TweenHandle& on_complete(std::function<void()> done);

    // Stops the tween where it stands, without completion.
    void kill();
    bool alive() const;

private:
    friend class TweenSystem;
    TweenHandle(TweenSystem* system, uint32_t slot, uint32_t generation)
        : system_(system), slot_(slot), generation_(generation) {}
    Tween* tween() const;

    TweenSystem* system_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace gb
