#pragma once
// One tween's record and clock: who it lives for, what it drives, its timing,
// loops and easing. The tween system stores and advances these records.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/easing.h"
#include "engine/tween/driver_pool.h"

namespace gb {

class Object;
class Component;

enum class LoopType { Restart, Yoyo };  // Yoyo plays every second cycle backwards
constexpr int kEndless = -1;

// Who a tween lives for: when the owner dies (or its object is destroyed) the
// tween is dropped silently. Nobody (the default) means it lives until it ends or is killed.
class TweenOwner {
public:
    TweenOwner() = default;
    // Implicit, so that an object or a component can be passed where an owner is asked for.
    TweenOwner(Object& object);
    TweenOwner(Component& component);
    TweenOwner(const std::weak_ptr<Object>& object);
    TweenOwner(const std::weak_ptr<Component>& component);

    bool alive() const;
    // The object the owner is or belongs to; null for nobody.
    const Object* object() const { return object_raw_; }

private:
    bool owned_ = false;
    std::weak_ptr<const void> life_;
    std::weak_ptr<const Object> object_;
    const Object* object_raw_ = nullptr;
};

enum class TweenState : uint8_t { Waiting, Running, Dead };

struct Tween {
    DriverPool::Handle driver;
    std::function<void()> on_complete;
    TweenOwner owner;
    const void* target = nullptr;  // the key tweens are killed by
    int64_t delay_us = 0;
    int64_t duration_us = 0;
    int64_t waited_us = 0;   // of the delay
    int64_t elapsed_us = 0;  // since the delay ended
    int loops = 1;           // cycles in all, or kEndless
    LoopType loop_type = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool sequenced = false;  // driven by its sequence's clock, not by the system's
    TweenState state = TweenState::Waiting;
    uint32_t generation = 0;
};

// Where a running tween stands: its eased progress and whether the last cycle is over.
struct TweenPosition {
    float progress = 0.0f;
    bool finished = false;
};
TweenPosition position_of(const Tween& tween);

// Tween time is counted in whole microseconds, so that sums of 0.02 s frames
// meet a duration exactly; negative and non-finite times count as zero.
int64_t tween_micros(float seconds);

}  // namespace gb
