/*
 * Measures a group's shown children and hangs them one under another. fit takes the group's height
 * from content_height, and arrange writes the children's rects; both use height_of, so they agree.
 */
#include "engine/ui/vertical_layout_group.h"

#include "engine/core/object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_math.h"

namespace gb {
namespace {

template <class Visit>
void for_each_laid_out_child(Object& group, Visit visit) {
    for (const auto& child : group.children()) {
        if (child->active_self() && !child->destroyed()) visit(*child);
    }
}

float height_of(const Object& child) {
    return preferred_size_of(child).height.value_or(rect_frame(child).local.height());
}

}  // namespace

float VerticalLayoutGroup::content_height() const {
    float height = padding_.top + padding_.bottom;
    int count = 0;
    for_each_laid_out_child(object(), [&](const Object& child) {
        height += height_of(child);
        ++count;
    });
    // Gaps lie between children, so one child or none adds no spacing. Three children of 10 with
    // spacing 2 and padding 1 above and below need 2 + 30 + 4 = 36.
    if (count > 1) height += spacing_ * static_cast<float>(count - 1);
    return height;
}

void VerticalLayoutGroup::fit() {
    if (fit_height_) set_rect_height(object(), content_height());
}

void VerticalLayoutGroup::arrange() {
    const UiRect inner = rect_frame(object()).local;
    const float inner_width = inner.width() - padding_.left - padding_.right;
    float top = padding_.top;
    for_each_laid_out_child(object(), [&](Object& child) {
        const float height = height_of(child);
        const float width = stretch_width_ ? inner_width : rect_frame(child).local.width();
        RectTransform& r = child.make_rect();
        // Hang the child from the group's top-left corner.
        r.anchor_min = r.anchor_max = {0.0f, 1.0f};
        r.size_delta = {width, height};
        // The offset runs from that corner to the child's pivot, with y up. Pivot {0.5, 0.5}, size
        // 100 by 20, left padding 5 and top 10 give {55, -20}.
        r.anchored_position = {padding_.left + r.pivot.x * width, -top - (1.0f - r.pivot.y) * height};
        top += height + spacing_;
    });
}

}  // namespace gb
