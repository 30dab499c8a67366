#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace gb {
namespace {

bool visible(const Object& o) {
    return o.active_self() && !o.destroyed();
}

void find_root_canvases(Object& o, std::vector<Object*>& out) {
    if (!visible(o)) return;
    if (o.get_component<Canvas>()) {
        out.push_back(&o);
        return;
    }
    for (const auto& child : o.children())
        find_root_canvases(*child, out);
}

bool is_viewport(const Object& o) {
    auto viewport_of = [&o](const Object* owner) {
        const auto* view = owner ? owner->get_component<ScrollView>() : nullptr;
        return view && view->enabled() && view->viewport() == &o;
    };
    return viewport_of(&o) || viewport_of(o.parent());
}

void visit(Object& o, const UiNode& parent, std::vector<UiNode>& out) {
    UiNode node{&o, child_frame(parent.frame, o), parent.alpha, parent.takes_input, parent.clip};
    if (const auto* group = o.get_component<CanvasGroup>(); group && group->enabled()) {
        node.alpha *= group->alpha();
        node.takes_input = node.takes_input && group->blocks_input();
    }
    if (is_viewport(o)) {
        const UiRect bounds = node.frame.canvas_bounds();
        node.clip = node.clip ? intersect(*node.clip, bounds) : bounds;
    }
    out.push_back(node);
    for (const auto& child : o.children()) {
        if (visible(*child)) visit(*child, node, out);
    }
}

bool takes_presses(const Object& o) {
    for (const auto& c : o.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(c.get());
        if (graphic && graphic->raycast_target() && graphic->is_active_and_enabled()) return true;
    }
    return false;
}

}  // namespace

std::vector<UiNode> collect_ui_nodes(const Engine& engine, Vec2 canvas_size) {
    std::vector<Object*> canvases;
    for (const auto& root : engine.roots())
        find_root_canvases(*root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(), [](Object* a, Object* b) {
        return a->get_component<Canvas>()->sort_order() < b->get_component<Canvas>()->sort_order();
    });
    std::vector<UiNode> nodes;
    for (Object* canvas : canvases) {
        UiNode root{canvas, canvas_frame(canvas_size), 1.0f, true, std::nullopt};
        if (const auto* group = canvas->get_component<CanvasGroup>(); group && group->enabled()) {
            root.alpha = group->alpha();
            root.takes_input = group->blocks_input();
        }
        nodes.push_back(root);
        for (const auto& child : canvas->children()) {
            if (visible(*child)) visit(*child, root, nodes);
        }
    }
    return nodes;
}

bool node_contains(const UiNode& node, Vec2 canvas_point) {
    if (node.clip && !node.clip->contains(canvas_point)) return false;
    const auto inverse = node.frame.to_canvas.inverse();
    return inverse && node.frame.local.contains(inverse->apply(canvas_point));
}

const UiNode* hit_node(const std::vector<UiNode>& nodes, Vec2 canvas_point) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (it->takes_input && takes_presses(*it->object) && node_contains(*it, canvas_point)) return &*it;
    }
    return nullptr;
}

}  // namespace gb
