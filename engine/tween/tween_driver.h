#pragma once
// What a tween drives. The tween system owns the clock; a driver reads its start
// when the tween's delay ends and writes the value for each eased progress.
#include <utility>

#include "engine/core/math.h"

namespace gb {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // Once, when the delay ends: take the start value from the target as it is now.
    virtual void begin() = 0;
    // Write the value at eased progress p; p == 1 must land exactly on the end.
    virtual void apply(float p) = 0;
    // Make the end an offset from the start; false when the driver has no such notion.
    virtual bool make_relative() { return false; }
};

namespace tween_detail {
template <class T>
T plus(T a, T b) {
    return a + b;
}
inline Color plus(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
}  // namespace tween_detail

// Drives any value with lerp and + through a getter and a setter: the form every
// fade, colour, volume, size and fill tween is built on. The callables are kept as they
// are, so a driver in a pooled block needs no allocation of its own.
template <class T, class Get, class Set>
class ValueDriver final : public TweenDriver {
public:
    ValueDriver(Get get, Set set, T end)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {}

    void begin() override {
        start_ = get_();
        if (relative_) end_ = tween_detail::plus(start_, end_);
    }
    void apply(float p) override { set_(p >= 1.0f ? end_ : lerp(start_, end_, p)); }
    bool make_relative() override {
        relative_ = true;
        return true;
    }

private:
    Get get_;
    Set set_;
    T start_{};
    T end_;
    bool relative_ = false;
};

}  // namespace gb
