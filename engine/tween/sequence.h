#pragma once
// A timed chain of tweens, waits and calls, as a chapter step or a slide reads:
// "walk 0.45 s, face left, walk, stay 0.5 s, hide". Each appended step starts
// when the one before has ended; a joined step runs beside the step before it.
// The sequence keeps its own clock and drives its tweens by it, so time left
// over at the end of one step goes to the next. It is killed as a unit and dies,
// silently, with its owner's object or with the scene.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace gb {

enum class SequenceStepKind : uint8_t { Tween, Interval, Callback };

struct SequenceStep {
    SequenceStepKind kind = SequenceStepKind::Interval;
    bool joined = false;  // starts with the step before it rather than after it
    uint32_t tween_slot = 0;
    uint32_t tween_generation = 0;
    int64_t interval_us = 0;
    std::function<void()> call;
};

struct Sequence {
    TweenOwner owner;
    std::vector<SequenceStep> steps;  // kept, cleared, when the record is reused
    std::function<void()> on_complete;
    size_t group = 0;      // the first step of the group that runs now
    size_t group_end = 0;  // one past its last step, once it has begun
    int64_t group_length_us = 0;
    int64_t group_elapsed_us = 0;
    bool group_begun = false;
    bool unscaled = false;
    TweenState state = TweenState::Waiting;
    uint32_t generation = 0;
};

class TweenSystem;
class TweenHandle;

// The caller's grip on one sequence; safe to keep after the sequence has ended.
class SequenceHandle {
public:
    SequenceHandle() = default;  // refers to no sequence

    // The tween must not have started; the sequence starts it when its turn comes.
    SequenceHandle& append(const TweenHandle& tween);
    // Runs beside the step appended last; the group ends when its longest step does.
    SequenceHandle& join(const TweenHandle& tween);
    SequenceHandle& append_interval(float seconds);
    SequenceHandle& append_callback(std::function<void()> call);
    // Runs once after the last step; never for a killed sequence.
    SequenceHandle& on_complete(std::function<void()> done);
    // Runs on real frame time, also while the time scale is 0; its tweens follow the sequence's clock.
    SequenceHandle& unscaled(bool on = true);

    // Stops the sequence and every tween of it where they stand, without completion.
    void kill();
    bool alive() const;

private:
    friend class TweenSystem;
    SequenceHandle(TweenSystem* system, uint32_t slot, uint32_t generation)
        : system_(system), slot_(slot), generation_(generation) {}
    Sequence* sequence() const;
    SequenceHandle& add_tween(const TweenHandle& tween, bool joined);

    TweenSystem* system_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace gb
