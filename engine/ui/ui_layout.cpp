/*
 * Sizes and places UI objects in three passes over one node list, which must be in draw order. The
 * passes cannot be merged: arranging needs the sizes from the whole first pass, and clamping a
 * scroll view needs its content in its final size.
 */
#include "engine/ui/ui_layout.h"

#include "engine/ui/layout_element.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/vertical_layout_group.h"

namespace gb {
namespace {

// A dimension without a preference keeps its present size.
void apply_preferred_size(Object& o) {
    const PreferredSize size = preferred_size_of(o);
    if (size.width) set_rect_width(o, *size.width);
    if (size.height) set_rect_height(o, *size.height);
}

bool active(const Component* c) {
    return c && c->is_active_and_enabled();
}

}  // namespace

void run_layout(const std::vector<UiNode>& nodes) {
    // In draw order every child comes after its parent, so going backwards sizes children first.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (active(it->parts->layout_element)) apply_preferred_size(*it->object);
        // Runs after the object's own preferred size is applied, so where both set a dimension,
        // the group's value stands.
        if (auto* group = it->parts->vertical_group; active(group)) group->fit();
    }
    for (const UiNode& node : nodes) {
        if (auto* group = node.parts->vertical_group; active(group)) group->arrange();
    }
    for (const UiNode& node : nodes) {
        if (auto* view = node.parts->scroll_view; active(view)) view->clamp();
    }
}

}  // namespace gb
