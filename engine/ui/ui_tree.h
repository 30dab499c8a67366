#pragma once
// The active UI objects of the scene in draw order: canvases by sort order (ties in scene
// order), each canvas depth first, parents before children and later siblings on top.
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/rect_math.h"

namespace gb {

class Engine;

struct UiNode {
    Object* object = nullptr;
    RectFrame frame;
    float alpha = 1.0f;          // the product of the canvas groups above and on it
    bool takes_input = true;     // no canvas group on the way lets presses through
    std::optional<UiRect> clip;  // the viewport that cuts it off, in canvas units
};

std::vector<UiNode> collect_ui_nodes(const Engine& engine, Vec2 canvas_size);

bool node_contains(const UiNode& node, Vec2 canvas_point);
// The top-most node under the point whose graphic takes presses; nothing when the point is bare.
const UiNode* hit_node(const std::vector<UiNode>& nodes, Vec2 canvas_point);

// The nearest active and enabled T on the object or above it.
template <class T>
T* nearest_in_parents(Object* object) {
    for (Object* o = object; o; o = o->parent()) {
        if (auto* found = o->get_component<T>(); found && found->is_active_and_enabled()) return found;
    }
    return nullptr;
}

}  // namespace gb
