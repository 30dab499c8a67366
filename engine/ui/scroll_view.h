#pragma once
// A viewport that shows part of a larger content rectangle. Dragging moves the content with
// the finger, never past its ends; the viewport clips what lies outside it (it must be the
// scroll view's own object or one of its children). Positions run 0..1: vertically 1 is the
// top of the content and 0 its bottom, horizontally 0 is its left end and 1 its right end.
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

class Object;

class ScrollView : public Component {
public:
    ScrollView() : Component("ScrollView") {}

    // Without a viewport of its own, the scroll view's object is the viewport.
    void set_viewport(Object* viewport);
    void set_content(Object* content);
    Object* viewport() const;
    Object* content() const;

    bool vertical() const { return vertical_; }
    void set_vertical(bool on) { vertical_ = on; }
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool on) { horizontal_ = on; }

    float vertical_position() const;
    void set_vertical_position(float position);
    float horizontal_position() const;
    void set_horizontal_position(float position);

    // Moves the content by a canvas distance along the enabled axes, clamped to its ends.
    void scroll_by(Vec2 canvas_delta);
    // Puts content that has run past an end (it shrank, say) back inside.
    void clamp();

private:
    struct Extent {
        float down;   // how far the content's top has risen above the viewport's top
        float right;  // how far the content's left end has moved left of the viewport's
        Vec2 range;   // how far it can scroll each way
    };
    std::optional<Extent> extent() const;
    void move_content(Vec2 canvas_delta);

    std::weak_ptr<Object> viewport_;
    std::weak_ptr<Object> content_;
    bool vertical_ = true;
    bool horizontal_ = false;
};

}  // namespace gb
