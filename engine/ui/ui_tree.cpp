/*
 * Flattens the shown canvases into one list of nodes and finds the node under a point. refresh
 * rebuilds the list when the tree or a root's sort order has changed, and places the nodes either
 * way. objects_, parts_, graphics_begin_ and nodes_ share one index, and a parent's index is lower
 * than its children's, so place reads a parent that is already finished. hit_node walks the same
 * list backwards, meeting what is drawn last first.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"

namespace gb {
namespace {

bool visible(const Object& o) {
    return o.active_self() && !o.destroyed();
}

// Whether a comes before b in the scene, depth first (neither holds the other).
bool before_in_scene(const Object& a, const Object& b) {
    auto depth = [](const Object* o) {
        int d = 0;
        for (; o->parent(); o = o->parent())
            ++d;
        return d;
    };
    const Object* x = &a;
    const Object* y = &b;
    int dx = depth(x);
    int dy = depth(y);
    for (; dx > dy; --dx)
        x = x->parent();
    for (; dy > dx; --dy)
        y = y->parent();
    // With both at the same depth, they climb together until they are siblings. Two objects at the
    // top of the scene both have a null parent, so the loop ends there too.
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->sibling_index() < y->sibling_index();
}

bool has_canvas(const std::vector<Canvas*>& canvases, const Object& object) {
    return std::any_of(canvases.begin(), canvases.end(), [&](const Canvas* c) { return &c->object() == &object; });
}

// Shown, with no canvas above it: what the scene draws as a canvas of its own.
bool shown_root(const std::vector<Canvas*>& canvases, const Canvas& canvas) {
    if (!visible(canvas.object())) return false;
    for (const Object* up = canvas.object().parent(); up; up = up->parent()) {
        if (!visible(*up) || has_canvas(canvases, *up)) return false;
    }
    return true;
}

// The first canvas of each shown root object, by sort order, ties in scene order.
void find_root_canvases(const std::vector<Canvas*>& canvases, std::vector<Canvas*>& roots) {
    roots.clear();
    for (auto it = canvases.begin(); it != canvases.end(); ++it) {
        const Object& object = (*it)->object();
        // Looks at the canvases before this one, so a second canvas on the same object is dropped
        // and the subtree is not listed twice.
        const bool first_on_object =
            std::none_of(canvases.begin(), it, [&](const Canvas* c) { return &c->object() == &object; });
        if (first_on_object && shown_root(canvases, **it)) roots.push_back(*it);
    }
    // Roots never hold one another, because shown_root turns down a canvas with another above it;
    // before_in_scene relies on that. std::sort keeps no order among equals, so ties need the
    // second test.
    std::sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sort_order() != b->sort_order()) return a->sort_order() < b->sort_order();
        return before_in_scene(a->object(), b->object());
    });
}

template <class T>
T* first_of(const Object* object) {
    return object ? object->get_component<T>() : nullptr;
}

bool is_viewport(const UiNodeParts& parts, const Object& o) {
    auto viewport_of = [&o](const ScrollView* view) { return view && view->enabled() && view->viewport() == &o; };
    return viewport_of(parts.scroll_view) || viewport_of(parts.parent_scroll_view);
}

bool takes_presses(const UiNodeParts& parts) {
    return std::any_of(parts.graphics.begin(), parts.graphics.end(), [](const UiGraphicParts& g) {
        return g.graphic->raycast_target() && g.graphic->is_active_and_enabled();
    });
}

}  // namespace

const std::vector<UiNode>& UiNodeList::refresh(const Engine& engine, const std::vector<Canvas*>& canvases,
                                               Vec2 canvas_size) {
    if (stale(engine)) rebuild(engine, canvases);
    place(canvas_size);
    return nodes_;
}

bool UiNodeList::stale(const Engine& engine) const {
    // Compared first, so the stored canvas pointers are followed only while the tree is unchanged
    // since they were collected.
    if (engine.tree_version() != tree_version_) return true;
    for (size_t i = 0; i < roots_.size(); ++i) {
        if (roots_[i]->sort_order() != sort_orders_[i]) return true;
    }
    return false;
}

void UiNodeList::rebuild(const Engine& engine, const std::vector<Canvas*>& canvases) {
    tree_version_ = engine.tree_version();
    find_root_canvases(canvases, roots_);
    sort_orders_.clear();
    objects_.clear();
    parts_.clear();
    graphics_.clear();
    graphics_begin_.clear();
    for (const Canvas* canvas : roots_) {
        sort_orders_.push_back(canvas->sort_order());
        add_subtree(canvas->object(), -1);
    }
    // The graphics are spans of one buffer: set them once it no longer grows.
    for (size_t i = 0; i < parts_.size(); ++i) {
        // The last node's run ends with the buffer. With 2, 0 and 1 graphics the begins are 0, 2,
        // 2 and the runs are [0, 2), [2, 2) and [2, 3).
        const size_t end = i + 1 < parts_.size() ? graphics_begin_[i + 1] : graphics_.size();
        parts_[i].graphics = std::span<const UiGraphicParts>(graphics_).subspan(graphics_begin_[i], end - graphics_begin_[i]);
    }
    // Nodes point into parts_, so they are filled once it has its full size; growing it afterwards
    // could leave those pointers dangling.
    nodes_.resize(objects_.size());
    for (size_t i = 0; i < objects_.size(); ++i)
        nodes_[i] = {objects_[i], {}, 1.0f, true, std::nullopt, &parts_[i]};
}

void UiNodeList::add_subtree(Object& object, int parent) {
    const int index = static_cast<int>(objects_.size());
    objects_.push_back(&object);
    UiNodeParts parts;
    parts.parent = parent;
    parts.group = first_of<CanvasGroup>(&object);
    parts.scroll_view = first_of<ScrollView>(&object);
    parts.parent_scroll_view = first_of<ScrollView>(object.parent());
    parts.button = first_of<Button>(&object);
    parts.layout_element = first_of<LayoutElement>(&object);
    parts.vertical_group = first_of<VerticalLayoutGroup>(&object);
    parts_.push_back(parts);
    // Noted before the node's own graphics are added, and children add theirs later, so each
    // node's graphics form one unbroken run.
    graphics_begin_.push_back(graphics_.size());
    for (const auto& c : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()))
            graphics_.push_back({graphic, dynamic_cast<Image*>(graphic), dynamic_cast<Text*>(graphic)});
    }
    for (const auto& child : object.children()) {
        if (visible(*child)) add_subtree(*child, index);
    }
}

void UiNodeList::place(Vec2 canvas_size) {
    for (size_t i = 0; i < nodes_.size(); ++i) {
        UiNode& node = nodes_[i];
        const UiNodeParts& parts = parts_[i];
        if (parts.parent < 0) {
            node.frame = canvas_frame(canvas_size);
            node.alpha = 1.0f;
            node.takes_input = true;
            node.clip = std::nullopt;
        } else {
            const UiNode& up = nodes_[static_cast<size_t>(parts.parent)];
            node.frame = child_frame(up.frame, *node.object);
            node.alpha = up.alpha;
            node.takes_input = up.takes_input;
            node.clip = up.clip;
        }
        // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25. Once a group does not block
        // input, nothing below it takes input again.
        if (parts.group && parts.group->enabled()) {
            node.alpha *= parts.group->alpha();
            node.takes_input = node.takes_input && parts.group->blocks_input();
        }
        // A viewport clips itself as well as what is below it, and inside another clip only the
        // overlap stays.
        if (parts.parent >= 0 && is_viewport(parts, *node.object)) {
            const UiRect bounds = node.frame.canvas_bounds();
            node.clip = node.clip ? intersect(*node.clip, bounds) : bounds;
        }
    }
}

bool node_contains(const UiNode& node, Vec2 canvas_point) {
    // The clip is in canvas units but the node's rect is in its own, so the point is tested
    // directly here and through the inverse below. A transform without an inverse, such as a zero
    // scale, contains nothing.
    if (node.clip && !node.clip->contains(canvas_point)) return false;
    const auto inverse = node.frame.to_canvas.inverse();
    return inverse && node.frame.local.contains(inverse->apply(canvas_point));
}

const UiNode* hit_node(const std::vector<UiNode>& nodes, Vec2 canvas_point) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        // Alpha plays no part in the test. The returned pointer leads into the given vector and
        // lasts no longer than its elements.
        if (it->takes_input && takes_presses(*it->parts) && node_contains(*it, canvas_point)) return &*it;
    }
    return nullptr;
}

}  // namespace gb
