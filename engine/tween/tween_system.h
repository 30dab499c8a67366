#pragma once
// Runs every tween of the scene. Scaled tweens advance by scaled time, unscaled
// ones by real frame time. Running tweens are updated in the order they started,
// so when two drive the same value the later-started one wins; sequences run
// after the free tweens, in the order they were made. Tweens and sequences made
// during an advance (in a setter or a completion) start on the next advance.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_driver.h"
#include "engine/tween/tween_handle.h"

namespace gb {

class Object;

using TextSetter = std::function<void(const std::string&)>;

class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void advance(float scaled_dt, float unscaled_dt);

    // Any driver. target is the key kill() finds the tween by (may be null).
    TweenHandle add(TweenOwner owner, const void* target, std::unique_ptr<TweenDriver> driver,
                    float duration);

    // A driver built in the system's pool.
    template <class Driver, class... Args>
    TweenHandle emplace(TweenOwner owner, const void* target, float duration, Args&&... args) {
        return add_pooled(std::move(owner), target, drivers_.make<Driver>(std::forward<Args>(args)...), duration);
    }

    // A value read through get when the tween starts and written through set every frame.
    template <class T, class Get, class Set>
    TweenHandle to(TweenOwner owner, const void* target, Get get, Set set, T end, float duration);
    template <class Get, class Set>
    TweenHandle to_float(TweenOwner owner, const void* target, Get get, Set set, float end, float duration) {
        return to<float>(std::move(owner), target, std::move(get), std::move(set), end, duration);
    }
    template <class Get, class Set>
    TweenHandle to_vec2(TweenOwner owner, const void* target, Get get, Set set, Vec2 end, float duration) {
        return to<Vec2>(std::move(owner), target, std::move(get), std::move(set), end, duration);
    }
    template <class Get, class Set>
    TweenHandle to_vec3(TweenOwner owner, const void* target, Get get, Set set, Vec3 end, float duration) {
        return to<Vec3>(std::move(owner), target, std::move(get), std::move(set), end, duration);
    }
    template <class Get, class Set>
    TweenHandle to_color(TweenOwner owner, const void* target, Get get, Set set, Color end, float duration) {
        return to<Color>(std::move(owner), target, std::move(get), std::move(set), end, duration);
    }

    // Transform tweens: owned by the object and killed by it as the target.
    TweenHandle move(Object& object, Vec3 world, float duration);
    TweenHandle local_move(Object& object, Vec3 local, float duration);
    TweenHandle local_move_x(Object& object, float x, float duration);
    TweenHandle local_move_y(Object& object, float y, float duration);
    TweenHandle local_move_z(Object& object, float z, float duration);
    TweenHandle scale(Object& object, Vec3 scale, float duration);
    TweenHandle scale(Object& object, float uniform, float duration);
    TweenHandle scale_x(Object& object, float x, float duration);
    TweenHandle scale_y(Object& object, float y, float duration);
    // Local z rotation in degrees. It starts from the normalised rotation, so a
    // turn to 1080 spins three full turns however often it is started.
    TweenHandle local_rotate(Object& object, float degrees, float duration);
    // A Catmull-Rom curve from the world position through the points, at even speed.
    TweenHandle path(Object& object, std::vector<Vec3> through, float duration);

    // UI tweens of the object's rect transform; an object without one gets none.
    TweenHandle anchor_move(Object& object, Vec2 anchored, float duration);
    TweenHandle anchor_move_x(Object& object, float x, float duration);
    TweenHandle anchor_move_y(Object& object, float y, float duration);
    TweenHandle pivot(Object& object, Vec2 pivot, float duration);
    // The rect's size (its size delta).
    TweenHandle size(Object& object, Vec2 size, float duration);

    // Only waits, then completes; killed with the owner's object as the target.
    TweenHandle wait(TweenOwner owner, float seconds);

    // Counts from one integer to another, writing it with thousands separators.
    TweenHandle count(TweenOwner owner, const void* target, int64_t from, int64_t to, TextSetter set_text,
                      float duration);
    // Reveals text one code point at a time, from empty to whole.
    TweenHandle type_text(TweenOwner owner, const void* target, std::string text, TextSetter set_text,
                          float duration);

    // An empty sequence to append steps to; it lives for its owner, or for the scene with nobody.
    SequenceHandle sequence(TweenOwner owner);

    // Stops every tween of the target, without completion.
    void kill(const void* target);
    // Stops every tween whose target is the object or whose owner is (or belongs to) it,
    // and every sequence it owns.
    void kill_all_of(const Object& object);
    // The scene is going: every tween and sequence stops, without completion.
    void kill_everything();
    bool is_tweening(const void* target) const;
    // Tweens waiting or running.
    size_t alive_count() const;

private:
    friend class TweenHandle;
    friend class SequenceHandle;
    TweenHandle add_pooled(TweenOwner owner, const void* target, DriverPool::Handle driver, float duration);
    Tween* find(uint32_t slot, uint32_t generation);
    void start(uint32_t slot, int64_t overshoot_us);
    void step(Tween& tween, int64_t dt_us);
    void compact();
    void release(uint32_t slot);

    Sequence* find_sequence(uint32_t slot, uint32_t generation);
    // Hands a waiting tween to a sequence; false (with an error) for one that cannot be.
    bool adopt(const TweenHandle& tween, SequenceStep& step);
    void advance_sequences(int64_t scaled_us, int64_t unscaled_us);
    void advance_sequence(Sequence& sequence, int64_t dt_us);
    void begin_group(Sequence& sequence);
    int64_t length_of(const SequenceStep& step);
    void drive(const SequenceStep& member, int64_t dt_us);
    void kill_sequence(Sequence& sequence);
    void compact_sequences();

    DriverPool drivers_;       // before the slots, so it outlives the drivers they hold
    std::deque<Tween> slots_;  // a deque, so records stay put while callbacks add tweens
    std::vector<uint32_t> free_;
    std::vector<uint32_t> waiting_;  // in creation order
    std::vector<uint32_t> running_;  // in start order
    std::vector<uint32_t> dead_;     // scratch of compact()
    std::deque<Sequence> sequences_;
    std::vector<uint32_t> free_sequences_;
    std::vector<uint32_t> sequence_order_;  // in creation order
};

template <class T, class Get, class Set>
TweenHandle TweenSystem::to(TweenOwner owner, const void* target, Get get, Set set, T end, float duration) {
    if constexpr (std::is_constructible_v<bool, const Get&> && std::is_constructible_v<bool, const Set&>) {
        if (!static_cast<bool>(get) || !static_cast<bool>(set)) {
            log::warning("value tween without a getter or a setter ignored");
            return {};
        }
    }
    return emplace<ValueDriver<T, Get, Set>>(std::move(owner), target, duration, std::move(get), std::move(set),
                                             end);
}

}  // namespace gb
