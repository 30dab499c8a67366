#pragma once
// The active UI objects of the scene in draw order: canvases by sort order (ties in scene
// order), each canvas depth first, parents before children and later siblings on top.
//
// The list of objects and the components the frame asks of each are found again only after
// the scene tree changed (or a canvas's sort order did); frames, alphas and clips are placed
// afresh at every refresh, so moving a rect transform needs no notice.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/rect_math.h"

namespace gb {

class Button;
class Canvas;
class CanvasGroup;
class Engine;
class Graphic;
class Image;
class LayoutElement;
class ScrollView;
class Text;
class VerticalLayoutGroup;

struct UiGraphicParts {
    Graphic* graphic = nullptr;
    Image* image = nullptr;  // at most one of image and text is set
    Text* text = nullptr;
};

// The first component of each kind the UI looks for on a node (null when it has none).
struct UiNodeParts {
    int parent = -1;  // the parent's index in the list; -1 for a root canvas
    CanvasGroup* group = nullptr;
    ScrollView* scroll_view = nullptr;
    ScrollView* parent_scroll_view = nullptr;  // its parent's: the node may be that one's viewport
    Button* button = nullptr;
    LayoutElement* layout_element = nullptr;
    VerticalLayoutGroup* vertical_group = nullptr;
    std::span<const UiGraphicParts> graphics;  // every graphic on the object, in order
};

struct UiNode {
    Object* object = nullptr;
    RectFrame frame;
    float alpha = 1.0f;          // the product of the canvas groups above and on it
    bool takes_input = true;     // no canvas group on the way lets presses through
    std::optional<UiRect> clip;  // the viewport that cuts it off, in canvas units
    const UiNodeParts* parts = nullptr;  // valid until the list is next refreshed
};

class UiNodeList {
public:
    // canvases: every canvas of the scene, in the order they joined it.
    const std::vector<UiNode>& refresh(const Engine& engine, const std::vector<Canvas*>& canvases,
                                       Vec2 canvas_size);
    const std::vector<UiNode>& nodes() const { return nodes_; }

private:
    bool stale(const Engine& engine) const;
    void rebuild(const Engine& engine, const std::vector<Canvas*>& canvases);
    void add_subtree(Object& object, int parent);
    void place(Vec2 canvas_size);

    uint64_t tree_version_ = ~uint64_t{0};
    std::vector<Canvas*> roots_;  // the root canvases in draw order
    std::vector<int> sort_orders_;
    std::vector<Object*> objects_;
    std::vector<UiNodeParts> parts_;
    std::vector<UiGraphicParts> graphics_;
    std::vector<size_t> graphics_begin_;
    std::vector<UiNode> nodes_;
};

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
