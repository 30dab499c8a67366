/*
 * Keeps tweens in reusable slots and moves them from waiting to running to dead. New ones join
 * waiting_; advance() steps the running ones, starts those whose delay is over, then drives the
 * sequences. Killing or finishing only marks a record Dead, so callbacks may do either in the
 * middle of a pass. compact() frees the marked slots at the end, and the raised generation cuts
 * off old handles.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/object.h"

namespace gb {
namespace {
constexpr uint32_t kStarted = UINT32_MAX;  // marks a waiting entry whose tween has moved to running
}  // namespace

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

// Ownership passes to the pool's handle type, so drivers from either source share one field; a
// null driver is refused in add_pooled().
TweenHandle TweenSystem::add(TweenOwner owner, const void* target, std::unique_ptr<TweenDriver> driver,
                             float duration) {
    return add_pooled(std::move(owner), target, DriverPool::Handle(driver.release()), duration);
}

TweenHandle TweenSystem::add_pooled(TweenOwner owner, const void* target, DriverPool::Handle driver,
                                    float duration) {
    if (!driver) {
        log::warning("tween without a driver ignored");
        return {};
    }
    uint32_t slot = 0;
    if (free_.empty()) {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    Tween& tween = slots_[slot];
    tween.state = TweenState::Waiting;
    tween.driver = std::move(driver);
    tween.owner = std::move(owner);
    tween.target = target;
    tween.duration_us = tween_micros(duration);
    // Even without a delay a tween waits here for an advance to start it, which leaves the caller
    // time to chain options.
    waiting_.push_back(slot);
    return TweenHandle(this, slot, tween.generation);
}

Tween* TweenSystem::find(uint32_t slot, uint32_t generation) {
    if (slot >= slots_.size()) return nullptr;
    Tween& tween = slots_[slot];
    // A dead tween counts as gone at once, before its slot is released.
    return tween.generation == generation && tween.state != TweenState::Dead ? &tween : nullptr;
}

void TweenSystem::advance(float scaled_dt, float unscaled_dt) {
    const int64_t scaled_us = tween_micros(scaled_dt);
    const int64_t unscaled_us = tween_micros(unscaled_dt);
    auto delta = [&](const Tween& t) { return t.unscaled ? unscaled_us : scaled_us; };
    // Capped counts: tweens made by the callbacks of this pass wait for the next one.
    const size_t running_count = running_.size();
    const size_t waiting_count = waiting_.size();
    for (size_t i = 0; i < running_count; ++i) {
        Tween& tween = slots_[running_[i]];
        // Entries killed earlier in the pass stay in the list and are skipped, so the indices
        // hold.
        if (tween.state == TweenState::Running) step(tween, delta(tween));
    }
    for (size_t i = 0; i < waiting_count; ++i) {
        const uint32_t slot = waiting_[i];
        Tween& tween = slots_[slot];
        // A sequenced tween is driven by its sequence, so its delay is not counted here.
        if (tween.state != TweenState::Waiting || tween.sequenced) continue;
        if (!tween.owner.alive()) {
            tween.state = TweenState::Dead;
            continue;
        }
        tween.waited_us += delta(tween);
        // With a delay of 100000 and 90000 already waited, a frame of 16000 makes 106000: the
        // tween starts and is stepped by the 6000 left over.
        if (tween.waited_us < tween.delay_us) continue;
        // Takes the slot out of this list before it joins the other; listed in both, a tween that
        // died would be released twice. The running loop is already over, so start() gives it its
        // only step of this pass.
        waiting_[i] = kStarted;
        running_.push_back(slot);
        start(slot, tween.waited_us - tween.delay_us);
    }
    advance_sequences(scaled_us, unscaled_us);
    compact_sequences();
    // Must come after every loop that walks the lists by index, since it removes entries and frees
    // slots for reuse.
    compact();
}

// The start value is read now, when the delay is over; time past the delay's end counts as running time.
void TweenSystem::start(uint32_t slot, int64_t overshoot_us) {
    Tween& tween = slots_[slot];
    tween.state = TweenState::Running;
    tween.driver->begin();
    // The getter called by begin() may have killed the tween. Otherwise the first value is written
    // in this same frame.
    if (tween.state == TweenState::Running) step(tween, overshoot_us);
}

void TweenSystem::step(Tween& tween, int64_t dt_us) {
    // Checked before apply(), as drivers may hold plain pointers into the owner.
    if (!tween.owner.alive()) {
        tween.state = TweenState::Dead;
        return;
    }
    tween.elapsed_us += dt_us;
    const TweenPosition at = position_of(tween);
    tween.driver->apply(at.progress);
    // The setter may have killed this very tween.
    if (!at.finished || tween.state != TweenState::Running) return;
    // Marked before the callback, which thus sees its own handle as no longer alive. The function
    // is moved out, so its captures go when it returns; an empty one is skipped.
    tween.state = TweenState::Dead;
    if (auto done = std::move(tween.on_complete)) done();
}

void TweenSystem::compact() {
    dead_.clear();
    // erase_if keeps the order of what remains, and the update order rests on that.
    std::erase_if(waiting_, [&](uint32_t slot) {
        if (slot == kStarted) return true;
        if (slots_[slot].state != TweenState::Dead) return false;
        dead_.push_back(slot);
        return true;
    });
    std::erase_if(running_, [&](uint32_t slot) {
        if (slots_[slot].state != TweenState::Dead) return false;
        dead_.push_back(slot);
        return true;
    });
    // Releasing destroys drivers and callbacks with their captures, so it waits until neither list
    // is being filtered.
    for (const uint32_t slot : dead_)
        release(slot);
}

void TweenSystem::release(uint32_t slot) {
    Tween& tween = slots_[slot];
    const uint32_t generation = tween.generation + 1;  // outdates every handle to it
    tween = Tween{};
    // Free slots stay in the deque, and the kill and count scans visit them too; Dead makes them
    // pass as empty.
    tween.state = TweenState::Dead;
    tween.generation = generation;
    free_.push_back(slot);
}

void TweenSystem::kill(const void* target) {
    // Tweens without a target all share null, so a null key would stop every one of them.
    if (!target) return;
    for (Tween& tween : slots_) {
        if (tween.target == target) tween.state = TweenState::Dead;
    }
}

void TweenSystem::kill_all_of(const Object& object) {
    for (Tween& tween : slots_) {
        // Catches tweens that the object owns but that are keyed to something else, such as a
        // component.
        if (tween.target == &object || tween.owner.object() == &object) tween.state = TweenState::Dead;
    }
    for (Sequence& sequence : sequences_) {
        if (sequence.owner.object() == &object) kill_sequence(sequence);
    }
}

// No completion runs here, and the slots are not freed until the next advance.
void TweenSystem::kill_everything() {
    for (Tween& tween : slots_)
        tween.state = TweenState::Dead;
    for (Sequence& sequence : sequences_)
        sequence.state = TweenState::Dead;
}

bool TweenSystem::is_tweening(const void* target) const {
    if (!target) return false;
    // A tween still in its delay counts as well.
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const Tween& t) { return t.target == target && t.state != TweenState::Dead; });
}

size_t TweenSystem::alive_count() const {
    return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(),
                                             [](const Tween& t) { return t.state != TweenState::Dead; }));
}

}  // namespace gb
