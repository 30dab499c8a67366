// The transform and rect-transform tweens of an object, all built on value tweens.
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween_system.h"

namespace gb {
namespace {

// Writes nothing: the tween exists only for its elapsed time and its completion, both handled by
// step().
class WaitDriver final : public TweenDriver {
public:
    void begin() override {}
    void apply(float /*p*/) override {}
};

// One axis of a vector the object exposes through a getter and a setter.
template <class V>
TweenHandle axis_tween(TweenSystem& tweens, Object& object, V (Object::*get)() const, void (Object::*set)(V),
                       float V::*axis, float end, float duration) {
    // The lambdas keep a plain pointer to the object. Both start and step are reached only after
    // the owner, which is this same object, is found alive.
    Object* o = &object;
    return tweens.to_float(
        object, o, [o, get, axis] { return (o->*get)().*axis; },
        [o, get, set, axis](float v) {
            // The whole vector is read back at each write and only one axis replaced, so x and y
            // tweens can run side by side. At (1, 2, 3), an x tween writing 5 sets (5, 2, 3) and
            // keeps whatever another tween has just put in y.
            V value = (o->*get)();
            value.*axis = v;
            (o->*set)(value);
        },
        end, duration);
}

// UI tweens need a rect transform; an object without one gets a warning and no tween.
RectTransform* rect_of(Object& object) {
    // Looked up once, when the tween is made; the lambdas of the callers then keep this pointer.
    RectTransform* rect = object.rect();
    if (!rect) log::warning("rect transform tween on " + object.name() + ", which has no rect transform");
    return rect;
}

// Tweens a whole field of the rect transform through a member pointer. The target key is the
// object, not the rect, so kill(&object) finds these tweens along with the transform ones.
template <class T>
TweenHandle rect_tween(TweenSystem& tweens, Object& object, T RectTransform::*field, T end, float duration) {
    RectTransform* rect = rect_of(object);
    // The empty handle refers to no tween, so options chained onto it do nothing.
    if (!rect) return {};
    return tweens.to<T>(
        object, &object, [rect, field] { return rect->*field; }, [rect, field](T v) { rect->*field = v; },
        end, duration);
}

// Writes a single float of the anchored position in place. The other axis is never touched, so no
// read-back is needed as in axis_tween, and x and y can be tweened apart.
TweenHandle anchor_axis_tween(TweenSystem& tweens, Object& object, float Vec2::*axis, float end,
                              float duration) {
    RectTransform* rect = rect_of(object);
    if (!rect) return {};
    return tweens.to_float(
        object, &object, [rect, axis] { return rect->anchored_position.*axis; },
        [rect, axis](float v) { rect->anchored_position.*axis = v; }, end, duration);
}

}  // namespace

// The getter runs when the tween starts, not here, so a move with a delay sets out from wherever
// the object is by then.
TweenHandle TweenSystem::move(Object& object, Vec3 world, float duration) {
    Object* o = &object;
    return to_vec3(
        object, o, [o] { return o->position(); }, [o](Vec3 v) { o->set_position(v); }, world, duration);
}

// Same as move(), but reads and writes the position relative to the parent.
TweenHandle TweenSystem::local_move(Object& object, Vec3 local, float duration) {
    Object* o = &object;
    return to_vec3(
        object, o, [o] { return o->local_position(); }, [o](Vec3 v) { o->set_local_position(v); }, local,
        duration);
}

// Leaves y and z to others; local_move() would write all three on each step.
TweenHandle TweenSystem::local_move_x(Object& object, float x, float duration) {
    return axis_tween(*this, object, &Object::local_position, &Object::set_local_position, &Vec3::x, x,
                      duration);
}

TweenHandle TweenSystem::local_move_y(Object& object, float y, float duration) {
    return axis_tween(*this, object, &Object::local_position, &Object::set_local_position, &Vec3::y, y,
                      duration);
}

TweenHandle TweenSystem::local_move_z(Object& object, float z, float duration) {
    return axis_tween(*this, object, &Object::local_position, &Object::set_local_position, &Vec3::z, z,
                      duration);
}

// Writes all three axes on each step, so while a scale_x() runs on the same object, the
// later-started of the two decides x.
TweenHandle TweenSystem::scale(Object& object, Vec3 scale, float duration) {
    Object* o = &object;
    return to_vec3(
        object, o, [o] { return o->local_scale(); }, [o](Vec3 v) { o->set_local_scale(v); }, scale, duration);
}

// One vector tween rather than three: a uniform 2 heads for (2, 2, 2) from the current scale,
// which need not be uniform itself.
TweenHandle TweenSystem::scale(Object& object, float uniform, float duration) {
    return scale(object, Vec3{uniform, uniform, uniform}, duration);
}

TweenHandle TweenSystem::scale_x(Object& object, float x, float duration) {
    return axis_tween(*this, object, &Object::local_scale, &Object::set_local_scale, &Vec3::x, x, duration);
}

TweenHandle TweenSystem::scale_y(Object& object, float y, float duration) {
    return axis_tween(*this, object, &Object::local_scale, &Object::set_local_scale, &Vec3::y, y, duration);
}

// The angle goes through as a plain float and the end is not wrapped here, which is what lets an
// end of 1080 mean several turns.
TweenHandle TweenSystem::local_rotate(Object& object, float degrees, float duration) {
    Object* o = &object;
    return to_float(
        object, o, [o] { return o->local_rotation(); }, [o](float d) { o->set_local_rotation(d); }, degrees,
        duration);
}

// Writes both axes together; use the single-axis versions when x and y need different curves or
// durations.
TweenHandle TweenSystem::anchor_move(Object& object, Vec2 anchored, float duration) {
    return rect_tween(*this, object, &RectTransform::anchored_position, anchored, duration);
}

TweenHandle TweenSystem::anchor_move_x(Object& object, float x, float duration) {
    return anchor_axis_tween(*this, object, &Vec2::x, x, duration);
}

TweenHandle TweenSystem::anchor_move_y(Object& object, float y, float duration) {
    return anchor_axis_tween(*this, object, &Vec2::y, y, duration);
}

// Changes the pivot field alone; the anchored position is not adjusted to make up for it.
TweenHandle TweenSystem::pivot(Object& object, Vec2 pivot, float duration) {
    return rect_tween(*this, object, &RectTransform::pivot, pivot, duration);
}

TweenHandle TweenSystem::size(Object& object, Vec2 size, float duration) {
    return rect_tween(*this, object, &RectTransform::size_delta, size, duration);
}

TweenHandle TweenSystem::wait(TweenOwner owner, float seconds) {
    // Read before the owner is moved from. Inside the call below, the order in which arguments are
    // evaluated would not be certain.
    const void* target = owner.object();
    return emplace<WaitDriver>(std::move(owner), target, seconds);
}

}  // namespace gb
