// Sequences: the handle's building calls and the tween system's clock for them.
#include "engine/tween/sequence.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_system.h"

namespace gb {
namespace {
// An endless tween holds its group for ever; far below overflow when lengths are compared.
constexpr int64_t kForever = std::numeric_limits<int64_t>::max() / 4;
}  // namespace

// Looks the record up afresh on each call, so a default or outdated handle yields null and the
// building calls quietly do nothing.
Sequence* SequenceHandle::sequence() const {
    return system_ ? system_->find_sequence(slot_, generation_) : nullptr;
}

// The step is stored only once adopt has accepted the tween and filled in its slot and generation.
// A refused tween leaves the chain as it was, so a following join attaches to the step before it.
SequenceHandle& SequenceHandle::add_tween(const TweenHandle& tween, bool joined) {
    Sequence* s = sequence();
    if (!s) return *this;
    SequenceStep step;
    step.kind = SequenceStepKind::Tween;
    step.joined = joined;
    if (system_->adopt(tween, step)) s->steps.push_back(std::move(step));
    return *this;
}

SequenceHandle& SequenceHandle::append(const TweenHandle& tween) {
    return add_tween(tween, false);
}

SequenceHandle& SequenceHandle::join(const TweenHandle& tween) {
    return add_tween(tween, true);
}

SequenceHandle& SequenceHandle::append_interval(float seconds) {
    if (Sequence* s = sequence()) {
        SequenceStep& step = s->steps.emplace_back();
        step.kind = SequenceStepKind::Interval;
        step.interval_us = tween_micros(seconds);
    }
    return *this;
}

// The step is not joined, so it opens a new group. A tween joined after it shares that group and
// is first driven once the call has returned.
SequenceHandle& SequenceHandle::append_callback(std::function<void()> call) {
    if (Sequence* s = sequence()) {
        SequenceStep& step = s->steps.emplace_back();
        step.kind = SequenceStepKind::Callback;
        step.call = std::move(call);
    }
    return *this;
}

SequenceHandle& SequenceHandle::on_complete(std::function<void()> done) {
    if (Sequence* s = sequence()) s->on_complete = std::move(done);
    return *this;
}

SequenceHandle& SequenceHandle::unscaled(bool on) {
    if (Sequence* s = sequence()) s->unscaled = on;
    return *this;
}

void SequenceHandle::kill() {
    if (Sequence* s = sequence()) system_->kill_sequence(*s);
}

bool SequenceHandle::alive() const {
    return sequence() != nullptr;
}

// A reused slot was already reset by compact_sequences, so only the state and owner are set here.
// The generation goes into the handle as it stands.
SequenceHandle TweenSystem::sequence(TweenOwner owner) {
    uint32_t slot = 0;
    if (free_sequences_.empty()) {
        slot = static_cast<uint32_t>(sequences_.size());
        sequences_.emplace_back();
    } else {
        slot = free_sequences_.back();
        free_sequences_.pop_back();
    }
    Sequence& sequence = sequences_[slot];
    sequence.state = TweenState::Waiting;
    sequence.owner = std::move(owner);
    sequence_order_.push_back(slot);
    return SequenceHandle(this, slot, sequence.generation);
}

// The generation rejects handles to an earlier user of the slot; the Dead test rejects a sequence
// that has ended but is not yet compacted.
Sequence* TweenSystem::find_sequence(uint32_t slot, uint32_t generation) {
    if (slot >= sequences_.size()) return nullptr;
    Sequence& sequence = sequences_[slot];
    return sequence.generation == generation && sequence.state != TweenState::Dead ? &sequence : nullptr;
}

bool TweenSystem::adopt(const TweenHandle& handle, SequenceStep& step) {
    Tween* tween = handle.tween();
    if (!tween) {
        log::error("a tween that has ended or was never made cannot join a sequence");
        return false;
    }
    // Taking only waiting, unclaimed tweens keeps each tween on a single clock and in a single
    // sequence.
    if (tween->state != TweenState::Waiting || tween->sequenced) {
        log::error("a tween that has started or belongs to a sequence cannot join another");
        return false;
    }
    tween->sequenced = true;
    step.tween_slot = handle.slot_;
    step.tween_generation = handle.generation_;
    return true;
}

void TweenSystem::advance_sequences(int64_t scaled_us, int64_t unscaled_us) {
    // Capped: sequences made by this pass's callbacks begin on the next one.
    const size_t count = sequence_order_.size();
    for (size_t i = 0; i < count; ++i) {
        Sequence& sequence = sequences_[sequence_order_[i]];
        // Dead entries are skipped rather than erased, because erasing here would shift the
        // indices this loop relies on; compact_sequences must therefore not run during the pass.
        if (sequence.state == TweenState::Dead) continue;
        if (!sequence.owner.alive()) {
            kill_sequence(sequence);
            continue;
        }
        advance_sequence(sequence, sequence.unscaled ? unscaled_us : scaled_us);
    }
}

// Walks the groups the time reaches; a group ends when its longest step does and its
// overshoot goes to the next. Callbacks and setters may kill the sequence at any point.
void TweenSystem::advance_sequence(Sequence& sequence, int64_t dt_us) {
    sequence.state = TweenState::Running;
    int64_t left = dt_us;
    // With groups of 300 ms and 500 ms, a first step of 350 ms gives 300 to the first group and
    // carries 50 into the second. When nothing is left over, the next group still begins in this
    // same call, with a take of 0.
    for (;;) {
        if (!sequence.group_begun) {
            if (sequence.group >= sequence.steps.size()) {
                // Marked Dead before the call, so the handle already reads as ended inside it. The
                // callback is moved into a local, which keeps it alive while it runs.
                sequence.state = TweenState::Dead;
                if (auto done = std::move(sequence.on_complete)) done();
                return;
            }
            begin_group(sequence);
            if (sequence.state == TweenState::Dead) return;
        }
        // A group of length 0, such as a lone callback, takes 0 and ends at once, so the loop
        // passes it without using up time.
        const int64_t take = std::min(left, sequence.group_length_us - sequence.group_elapsed_us);
        for (size_t i = sequence.group; i < sequence.group_end; ++i) {
            drive(sequence.steps[i], take);
            if (sequence.state == TweenState::Dead) return;
        }
        sequence.group_elapsed_us += take;
        left -= take;
        if (sequence.group_elapsed_us < sequence.group_length_us) return;
        sequence.group = sequence.group_end;
        sequence.group_begun = false;
    }
}

// Calls run as their group begins, in the order they were appended.
void TweenSystem::begin_group(Sequence& sequence) {
    // The first step leads the group whatever its joined flag says. For steps A, B joined and C,
    // the first group is [0, 2) and C begins the next.
    size_t end = sequence.group + 1;
    while (end < sequence.steps.size() && sequence.steps[end].joined)
        ++end;
    int64_t length = 0;
    for (size_t i = sequence.group; i < end; ++i)
        length = std::max(length, length_of(sequence.steps[i]));
    // The bounds are fixed before any call runs, so steps a call appends fall outside this group,
    // even joined ones; they wait for a later group.
    sequence.group_end = end;
    sequence.group_length_us = length;
    sequence.group_elapsed_us = 0;
    sequence.group_begun = true;
    for (size_t i = sequence.group; i < end; ++i) {
        // Index, not reference: a call may append to this very sequence.
        if (sequence.steps[i].kind != SequenceStepKind::Callback) continue;
        // Moved out first, since an append inside the call may reallocate the steps and would
        // otherwise destroy the function while it runs.
        if (auto call = std::move(sequence.steps[i].call)) call();
        if (sequence.state == TweenState::Dead) return;
    }
}

// Measured once, as the group begins: a tween already gone counts 0, while one killed later does
// not shorten the group. A delay of 200 ms with two cycles of 300 ms gives 800 ms.
int64_t TweenSystem::length_of(const SequenceStep& step) {
    if (step.kind == SequenceStepKind::Interval) return step.interval_us;
    if (step.kind == SequenceStepKind::Callback) return 0;
    const Tween* tween = find(step.tween_slot, step.tween_generation);
    if (!tween) return 0;
    if (tween->loops == kEndless) return kForever;
    return std::min(kForever, tween->delay_us + tween->duration_us * tween->loops);
}

// A sequence's tween counts its delay, starts and steps on the sequence's clock.
void TweenSystem::drive(const SequenceStep& member, int64_t dt_us) {
    if (member.kind != SequenceStepKind::Tween) return;
    Tween* tween = find(member.tween_slot, member.tween_generation);
    // A tween that was killed or has ended is passed over, and the rest of its group carries on.
    if (!tween) return;
    if (tween->state == TweenState::Running) {
        step(*tween, dt_us);
        return;
    }
    if (!tween->owner.alive()) {
        tween->state = TweenState::Dead;
        return;
    }
    tween->waited_us += dt_us;
    // Time beyond the delay is handed to start: with a 100 ms delay, 90 ms waited and a 20 ms
    // step, the tween starts 10 ms in.
    if (tween->waited_us >= tween->delay_us) start(member.tween_slot, tween->waited_us - tween->delay_us);
}

// Only states change and the steps stay in place, so a loop in advance_sequence or begin_group
// that is walking them can see Dead and return. Calling it again on a dead sequence does no harm.
void TweenSystem::kill_sequence(Sequence& sequence) {
    sequence.state = TweenState::Dead;
    for (const SequenceStep& step : sequence.steps) {
        if (step.kind != SequenceStepKind::Tween) continue;
        if (Tween* tween = find(step.tween_slot, step.tween_generation)) tween->state = TweenState::Dead;
    }
}

void TweenSystem::compact_sequences() {
    std::erase_if(sequence_order_, [&](uint32_t slot) {
        Sequence& sequence = sequences_[slot];
        if (sequence.state != TweenState::Dead) return false;
        // A sequence that ended by itself or by its owner leaves no tween behind.
        kill_sequence(sequence);
        const uint32_t generation = sequence.generation + 1;  // outdates every handle to it
        // Must follow kill_sequence, which finds the tweens through these steps. The state stays
        // Dead until the slot is handed out again.
        sequence.steps.clear();
        sequence.on_complete = nullptr;
        sequence.owner = TweenOwner{};
        sequence.group = sequence.group_end = 0;
        sequence.group_length_us = sequence.group_elapsed_us = 0;
        sequence.group_begun = sequence.unscaled = false;
        sequence.generation = generation;
        free_sequences_.push_back(slot);
        return true;
    });
}

}  // namespace gb
