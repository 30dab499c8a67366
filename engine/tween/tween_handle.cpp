/*
 * Each call looks the tween up again by slot and generation and changes its record in place. The
 * setters return the handle even when nothing is found, so a chain runs on without effect once the
 * tween is dead.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"

namespace gb {

Tween* TweenHandle::tween() const {
    return system_ ? system_->find(slot_, generation_) : nullptr;
}

TweenHandle& TweenHandle::duration(float seconds) {
    if (Tween* t = tween()) t->duration_us = tween_micros(seconds);
    return *this;
}

TweenHandle& TweenHandle::delay(float seconds) {
    if (Tween* t = tween()) t->delay_us = tween_micros(seconds);
    return *this;
}

TweenHandle& TweenHandle::ease(Ease curve) {
    if (Tween* t = tween()) t->ease = curve;
    return *this;
}

TweenHandle& TweenHandle::loops(int count, LoopType type) {
    if (Tween* t = tween()) {
        // Zero cycles become one, and any negative count, such as -5, becomes kEndless.
        t->loops = count < 0 ? kEndless : std::max(count, 1);
        t->loop_type = type;
    }
    return *this;
}

TweenHandle& TweenHandle::unscaled(bool on) {
    if (Tween* t = tween()) t->unscaled = on;
    return *this;
}

TweenHandle& TweenHandle::relative() {
    Tween* t = tween();
    if (!t) return *this;
    // start() sets Running just before begin(), so past Waiting the end can no longer be rebased.
    if (t->state != TweenState::Waiting) {
        log::warning("tween made relative after it started; the end stays absolute");
    } else if (!t->driver->make_relative()) {
        log::warning("this kind of tween has no relative end");
    }
    return *this;
}

TweenHandle& TweenHandle::on_complete(std::function<void()> done) {
    if (Tween* t = tween()) t->on_complete = std::move(done);
    return *this;
}

void TweenHandle::kill() {
    // Only marks the record; compact() frees the slot later, so a setter may kill its own tween
    // while its driver is still running.
    if (Tween* t = tween()) t->state = TweenState::Dead;
}

bool TweenHandle::alive() const {
    return tween() != nullptr;
}

}  // namespace gb
