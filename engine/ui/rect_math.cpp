/*
 * Computes where UI objects lie by composing frames from the canvas down: rect_frame() climbs to
 * the root canvas, and child_frame() turns each rect transform into a local rectangle around the
 * pivot and a map to canvas units. Nothing is cached, so each query walks the parents again. The
 * setters solve the same placement equation for the anchored position or the size delta, first
 * giving the object a rect transform if it has none.
 */
#include "engine/ui/rect_math.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace gb {
namespace {

Vec2 times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

const RectTransform kFillParent{{0.0f, 0.0f}, {1.0f, 1.0f}, {}, {0.0f, 0.0f}, {0.5f, 0.5f}};

const RectTransform& placement_of(const Object& object) {
    return object.rect() ? *object.rect() : kFillParent;
}

// Giving an object a rect transform keeps it where it was: filling its parent.
RectTransform& ensure_rect(Object& object) {
    if (!object.rect()) object.make_rect() = kFillParent;
    return *object.rect();
}

// The part of the parent that a child's anchors mark out, before its size delta and anchored
// position are added.
struct Anchoring {
    Vec2 min;  // anchor_min in the parent's local units
    Vec2 span;
};

// For a parent of 200 x 100 with a centred pivot, parent.min() is (-100, -50); anchors (0, 0) and
// (0.5, 1) then give min (-100, -50) and span (100, 100).
Anchoring anchoring(const UiRect& parent, const RectTransform& r) {
    const Vec2 min = parent.min() + times(r.anchor_min, parent.size());
    const Vec2 max = parent.min() + times(r.anchor_max, parent.size());
    return {min, max - min};
}

// Scales, then rotates about the pivot, then moves the pivot into place. A scale of (2, 1) turned
// by 90 degrees sends local (1, 0) to (0, 2) from the pivot.
Affine2 local_to_parent(const Object& child, Vec2 pivot_position) {
    const float radians = child.transform().local_rotation * kDegToRad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    const Vec3 s = child.local_scale();
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, pivot_position};
}

RectFrame parent_frame(const Object& object) {
    if (object.parent()) return rect_frame(*object.parent());
    return canvas_frame(object.engine().ui().canvas_size());
}

}  // namespace

UiRect intersect(const UiRect& a, const UiRect& b) {
    UiRect r{std::max(a.x_min, b.x_min), std::max(a.y_min, b.y_min), std::min(a.x_max, b.x_max),
             std::min(a.y_max, b.y_max)};
    // Rectangles that do not meet give an empty one, never a negative size: x ranges 0..10 and
    // 20..30 yield x_min 20 and x_max 10, which is raised to 20.
    r.x_max = std::max(r.x_max, r.x_min);
    r.y_max = std::max(r.y_max, r.y_min);
    return r;
}

std::optional<Affine2> Affine2::inverse() const {
    const float det = a * d - b * c;
    // A determinant that overflowed or is NaN is refused as well as zero.
    if (det == 0.0f || !std::isfinite(det)) return std::nullopt;
    Affine2 inv{d / det, -b / det, -c / det, a / det, {}};
    // Undoing p = M q + t gives q = inv(M) p - inv(M) t, so the new translation is the old one
    // passed through the inverted linear part and negated.
    const Vec2 moved = inv.apply_vector(t);
    inv.t = {-moved.x, -moved.y};
    return inv;
}

// The product applies inner first and outer second; swapping them changes the result.
Affine2 operator*(const Affine2& outer, const Affine2& inner) {
    return {outer.a * inner.a + outer.c * inner.b, outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d, outer.b * inner.c + outer.d * inner.d,
            outer.apply(inner.t)};
}

UiRect RectFrame::canvas_bounds() const {
    const Vec2 corners[] = {
        to_canvas.apply({local.x_min, local.y_min}), to_canvas.apply({local.x_max, local.y_min}),
        to_canvas.apply({local.x_min, local.y_max}), to_canvas.apply({local.x_max, local.y_max})};
    // Rotation or a negative scale can put any corner at an extreme, so all four are compared.
    UiRect r{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vec2& p : corners) {
        r.x_min = std::min(r.x_min, p.x);
        r.y_min = std::min(r.y_min, p.y);
        r.x_max = std::max(r.x_max, p.x);
        r.y_max = std::max(r.y_max, p.y);
    }
    return r;
}

RectFrame canvas_frame(Vec2 canvas_size) {
    return {{0.0f, 0.0f, canvas_size.x, canvas_size.y}, {}};
}

RectFrame child_frame(const RectFrame& parent, const Object& child) {
    const RectTransform& r = placement_of(child);
    const Anchoring anchors = anchoring(parent.local, r);
    // In a parent 200 wide, equal anchors give a span of 0 and the delta is the whole width;
    // anchors 0 and 1 give a span of 200, where a delta of -20 makes 180.
    const Vec2 size = anchors.span + r.size_delta;
    const Vec2 pivot_position = anchors.min + times(anchors.span, r.pivot) + r.anchored_position;
    const UiRect local{-r.pivot.x * size.x, -r.pivot.y * size.y, (1.0f - r.pivot.x) * size.x,
                       (1.0f - r.pivot.y) * size.y};
    return {local, parent.to_canvas * local_to_parent(child, pivot_position)};
}

RectFrame rect_frame(const Object& object) {
    // Ends the climb through the parents; a root canvas takes its size from the UI system, not
    // from a rect transform.
    if (is_root_canvas(object)) return canvas_frame(object.engine().ui().canvas_size());
    return child_frame(parent_frame(object), object);
}

UiRect canvas_rect(const Object& object) {
    return rect_frame(object).canvas_bounds();
}

Vec2 canvas_point(const Object& object) {
    const RectFrame frame = rect_frame(object);
    return frame.to_canvas.apply(frame.local.centre());
}

Vec2 canvas_position(const Object& object) {
    return rect_frame(object).to_canvas.t;
}

void set_canvas_position(Object& object, Vec2 canvas) {
    if (is_root_canvas(object)) return;
    const RectFrame parent = parent_frame(object);
    const auto inverse = parent.to_canvas.inverse();
    if (!inverse) return;  // a parent scaled to nothing: there is no place to move to
    // Comes after the inverse is known to exist, so a refused move does not leave a new rect
    // transform behind.
    RectTransform& r = ensure_rect(object);
    const Anchoring anchors = anchoring(parent.local, r);
    // child_frame() puts the pivot at anchors.min + span * pivot + anchored_position; this is that
    // sum solved for its last term.
    r.anchored_position = inverse->apply(canvas) - (anchors.min + times(anchors.span, r.pivot));
}

std::optional<Vec2> canvas_to_local(const Object& object, Vec2 canvas) {
    const auto inverse = rect_frame(object).to_canvas.inverse();
    if (!inverse) return std::nullopt;
    return inverse->apply(canvas);
}

Vec2 local_to_canvas(const Object& object, Vec2 local) {
    return rect_frame(object).to_canvas.apply(local);
}

void set_rect_size(Object& object, Vec2 size) {
    if (is_root_canvas(object)) return;
    RectTransform& r = ensure_rect(object);
    const Anchoring anchors = anchoring(parent_frame(object).local, r);
    // The delta is negative when the wanted size is below the span: 150 in a span of 200 stores
    // -50.
    r.size_delta = size - anchors.span;
}

void set_rect_width(Object& object, float width) {
    // Passes the present height back in, so that axis keeps its size.
    set_rect_size(object, {width, rect_frame(object).local.height()});
}

void set_rect_height(Object& object, float height) {
    set_rect_size(object, {rect_frame(object).local.width(), height});
}

}  // namespace gb
