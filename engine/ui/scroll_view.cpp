/*
 * Scrolls by moving the content object and stores no position: each query measures the content
 * against the viewport in canvas units through extent(). The 0..1 positions are derived from that,
 * and setting, scrolling and clamping all end in move_content(). Without content the getters give
 * their resting values and the setters do nothing.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_math.h"

namespace gb {
namespace {

std::weak_ptr<Object> weak_of(Object* o) {
    return o ? o->weak_from_this() : std::weak_ptr<Object>{};
}

float to_position(float offset, float range) {
    return range > 0.0f ? std::clamp(offset / range, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

void ScrollView::set_viewport(Object* viewport) {
    viewport_ = weak_of(viewport);
}
void ScrollView::set_content(Object* content) {
    content_ = weak_of(content);
}

// Falls back to the view's own object while no viewport is set or the one set is gone.
Object* ScrollView::viewport() const {
    auto locked = viewport_.lock();
    return locked ? locked.get() : &object();
}

Object* ScrollView::content() const {
    auto locked = content_.lock();
    return locked && !locked->destroyed() ? locked.get() : nullptr;
}

std::optional<ScrollView::Extent> ScrollView::extent() const {
    Object* c = content();
    if (!c) return std::nullopt;
    const UiRect view = canvas_rect(*viewport());
    const UiRect inner = canvas_rect(*c);
    // Both offsets are 0 when the top left corners meet, and the range is how much larger the
    // content is. With the view's top at 100, the content's top at 130 and a range of 200, down is
    // 30 and the vertical position 1 - 30 / 200 = 0.85.
    return Extent{
        inner.y_max - view.y_max,
        view.x_min - inner.x_min,
        {std::max(0.0f, inner.width() - view.width()), std::max(0.0f, inner.height() - view.height())}};
}

float ScrollView::vertical_position() const {
    const auto e = extent();
    // 1 is the top, and also the answer when the content fits and cannot scroll.
    return e && e->range.y > 0.0f ? 1.0f - to_position(e->down, e->range.y) : 1.0f;
}

float ScrollView::horizontal_position() const {
    const auto e = extent();
    return e ? to_position(e->right, e->range.x) : 0.0f;
}

void ScrollView::set_vertical_position(float position) {
    const auto e = extent();
    if (!e) return;
    const float wanted = (1.0f - std::clamp(position, 0.0f, 1.0f)) * e->range.y;
    move_content({0.0f, wanted - e->down});
}

void ScrollView::set_horizontal_position(float position) {
    const auto e = extent();
    if (!e) return;
    const float wanted = std::clamp(position, 0.0f, 1.0f) * e->range.x;
    // The sign is opposite to the vertical case: moving the content left makes e->right grow,
    // while moving it up makes e->down grow.
    move_content({e->right - wanted, 0.0f});
}

void ScrollView::scroll_by(Vec2 canvas_delta) {
    // This step may overshoot; clamp() then measures again and pulls the content back.
    move_content({horizontal_ ? canvas_delta.x : 0.0f, vertical_ ? canvas_delta.y : 0.0f});
    clamp();
}

void ScrollView::clamp() {
    const auto e = extent();
    if (!e) return;
    // Content that fits has a range of 0, so it is brought back to the top left corner.
    move_content(
        {e->right - std::clamp(e->right, 0.0f, e->range.x), std::clamp(e->down, 0.0f, e->range.y) - e->down});
}

void ScrollView::move_content(Vec2 canvas_delta) {
    Object* c = content();
    if (!c || (canvas_delta.x == 0.0f && canvas_delta.y == 0.0f)) return;
    set_canvas_position(*c, canvas_position(*c) + canvas_delta);
}

}  // namespace gb
