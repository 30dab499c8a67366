#pragma once
// Where UI objects sit on the canvas. Canvas units have their origin at the bottom left
// of the canvas, x to the right and y up. A UI object is placed by its rect transform
// (anchors, anchored position, size, pivot); its transform adds scale (negative mirrors
// about the pivot) and rotation, but not position.
#include <optional>

#include "engine/core/math.h"

namespace gb {

class Object;

struct UiRect {
    float x_min = 0.0f;
    float y_min = 0.0f;
    float x_max = 0.0f;
    float y_max = 0.0f;

    float width() const { return x_max - x_min; }
    float height() const { return y_max - y_min; }
    Vec2 size() const { return {width(), height()}; }
    Vec2 min() const { return {x_min, y_min}; }
    Vec2 centre() const { return {(x_min + x_max) * 0.5f, (y_min + y_max) * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x_min && p.x <= x_max && p.y >= y_min && p.y <= y_max; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

UiRect intersect(const UiRect& a, const UiRect& b);

// A 2D affine map: p -> (a c; b d) p + t.
struct Affine2 {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    Vec2 t;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y}; }
    Vec2 apply_vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // Nothing when the map squashes the plane (a zero scale).
    std::optional<Affine2> inverse() const;
    friend Affine2 operator*(const Affine2& outer, const Affine2& inner);
};

// A UI object's rectangle around its pivot (local units) and the map from local to canvas units.
struct RectFrame {
    UiRect local;
    Affine2 to_canvas;

    UiRect canvas_bounds() const;
};

// The frame of a canvas of the given size: its rectangle is the whole canvas.
RectFrame canvas_frame(Vec2 canvas_size);
// The frame of child, placed inside its parent's frame. An object without a rect
// transform fills its parent.
RectFrame child_frame(const RectFrame& parent, const Object& child);
// The frame of any UI object, through its parents up to its canvas.
RectFrame rect_frame(const Object& object);

// The axis-aligned bounds of the object's rectangle in canvas units.
UiRect canvas_rect(const Object& object);
// The centre of the object's rectangle in canvas units: where automation taps it.
Vec2 canvas_point(const Object& object);
// The pivot in canvas units, and moving the object so that its pivot lands on a canvas point.
Vec2 canvas_position(const Object& object);
void set_canvas_position(Object& object, Vec2 canvas);
// Canvas point to the object's local point (relative to its pivot), and back.
std::optional<Vec2> canvas_to_local(const Object& object, Vec2 canvas);
Vec2 local_to_canvas(const Object& object, Vec2 local);

// The size of the rectangle, whatever its anchors: sets the size delta to match.
void set_rect_size(Object& object, Vec2 size);
void set_rect_width(Object& object, float width);
void set_rect_height(Object& object, float height);

}  // namespace gb
