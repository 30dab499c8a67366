/*
 * Joins input, layout, drawing and press queries on one canvas. Layout, hit tests, the draw list
 * and the button and text queries start from nodes(), which refreshes the list for the present
 * canvases and canvas size. That list and the draw list are buffers owned by the system and
 * reused, so callers must not keep them across calls. Press queries judge each button against the
 * same list that produced it.
 */
#include "engine/ui/ui_system.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/window_control.h"

namespace gb {
namespace {

// A listed node's object is active, yet its button may still be switched off on its own.
Button* active_button(const UiNode& node) {
    Button* button = node.parts->button;
    return button && button->is_active_and_enabled() ? button : nullptr;
}

UiDrawItem draw_item(const UiNode& node, const UiGraphicParts& parts) {
    Graphic& graphic = *parts.graphic;
    UiDrawItem item{node.object, &graphic, parts.image, parts.text, node.frame, node.clip, node.alpha, graphic.color()};
    const Button* button = active_button(node);
    const Color tint = button ? button->tint() : Color{};
    // Alpha comes first because the colour below uses the product. With a node alpha of 0.5, a
    // tint alpha of 0.5 and a graphic alpha of 0.8, item.alpha is 0.25 and the colour's alpha 0.2.
    // Text vertices already carry the graphic's own alpha, so they take item.alpha alone.
    item.alpha *= tint.a;
    item.color = {item.color.r * tint.r, item.color.g * tint.g, item.color.b * tint.b,
                  item.color.a * item.alpha};
    return item;
}

// The object's first text, as get_component would find it.
Text* first_text(const UiNode& node) {
    for (const UiGraphicParts& parts : node.parts->graphics) {
        if (parts.text) return parts.text;
    }
    return nullptr;
}

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {}

void UiSystem::dispatch_input() {
    pointers_.dispatch(*this);
    shortcuts_.dispatch(engine_.keyboard(), *this);
}

void UiSystem::layout() {
    run_layout(nodes());
}

void UiSystem::set_screen_size(Vec2 pixels) {
    // A zero width would make canvas_scale() zero, and other conversions divide by it. NaN fails
    // the comparisons, but infinity passes them and needs its own test. A screen of 540 by 1200
    // gives a scale of 0.5 and a canvas of 1080 by 2400.
    if (pixels.x > 0.0f && pixels.y > 0.0f && std::isfinite(pixels.x) && std::isfinite(pixels.y))
        screen_ = pixels;
}

std::optional<Vec2> UiSystem::screen_to_local(const Object& object, Vec2 screen) const {
    return canvas_to_local(object, screen_to_canvas(screen));
}

const std::vector<UiNode>& UiSystem::nodes() const {
    return nodes_.refresh(engine_, canvases_, canvas_size());
}

Object* UiSystem::hit_test(Vec2 canvas_point) const {
    const UiNode* hit = hit_node(nodes(), canvas_point);
    return hit ? hit->object : nullptr;
}

const std::vector<UiDrawItem>& UiSystem::draw_list() const {
    draw_list_.clear();
    for (const UiNode& node : nodes()) {
        for (const UiGraphicParts& parts : node.parts->graphics) {
            if (parts.graphic->is_active_and_enabled()) draw_list_.push_back(draw_item(node, parts));
        }
    }
    return draw_list_;
}

// The first test that fails decides the status, so a disabled button that is also covered reports
// NotInteractable. Only the centre is tried: a button whose centre is hidden counts as unreachable
// even if an edge is free.
PressCandidate UiSystem::judge_press(const std::vector<UiNode>& all, const UiNode& node,
                                     Button& button) const {
    PressCandidate candidate{&button, node.frame.to_canvas.apply(node.frame.local.centre())};
    const Vec2 size = canvas_size();
    const bool on_screen = UiRect{0.0f, 0.0f, size.x, size.y}.contains(candidate.canvas_point);
    const bool has_area = node.frame.local.width() > 0.0f && node.frame.local.height() > 0.0f;
    if (!on_screen || !has_area || !node_contains(node, candidate.canvas_point)) {
        candidate.status = PressStatus::NotVisible;
    } else if (!button.interactable()) {
        candidate.status = PressStatus::NotInteractable;
    } else if (window_sliding(node.object)) {
        candidate.status = PressStatus::Sliding;
    } else if (const UiNode* hit = hit_node(all, candidate.canvas_point);
               !hit || nearest_in_parents<Button>(hit->object) != &button) {
        candidate.status = PressStatus::Covered;
        candidate.blocker = hit ? hit->object : nullptr;
    }
    return candidate;
}

std::vector<PressCandidate> UiSystem::press_candidates(std::string_view handler) const {
    return press_candidates_where([handler](const Button& button) { return button.on_click().has(handler); });
}

std::vector<PressCandidate> UiSystem::press_candidates_where(
    const std::function<bool(const Button&)>& wanted) const {
    // The list is fetched once and handed to judge_press(), since another nodes() call would end
    // its validity in mid-loop. For the same reason the filter must not call back into anything
    // that refreshes it.
    const std::vector<UiNode>& all = nodes();
    std::vector<PressCandidate> out;
    for (const UiNode& node : all) {
        auto* button = active_button(node);
        if (button && wanted(*button)) out.push_back(judge_press(all, node, *button));
    }
    return out;
}

PressCandidate UiSystem::press_status(const Button& button) const {
    const std::vector<UiNode>& all = nodes();
    for (const UiNode& node : all) {
        // The const is cast away only because PressCandidate carries a mutable pointer; nothing
        // here changes the button.
        if (node.object == &button.object()) return judge_press(all, node, const_cast<Button&>(button));
    }
    // The button's object is not in the list, so it has no frame to take a centre from and the
    // point stays at its default.
    return {const_cast<Button*>(&button), {}, PressStatus::NotVisible, nullptr};
}

std::vector<Button*> UiSystem::visible_buttons() const {
    std::vector<Button*> out;
    for (const UiNode& node : nodes()) {
        if (auto* button = active_button(node)) out.push_back(button);
    }
    return out;
}

std::vector<Text*> UiSystem::visible_texts() const {
    std::vector<Text*> out;
    for (const UiNode& node : nodes()) {
        // An object is judged by its first text alone, and is left out when that one is disabled.
        if (Text* text = first_text(node); text && text->is_active_and_enabled()) out.push_back(text);
    }
    return out;
}

std::vector<WindowControl*> UiSystem::windows() const {
    std::vector<WindowControl*> out;
    // Walks the scene from its roots instead of using nodes(), which holds only active objects and
    // would miss closed windows. Each root adds to the same vector.
    for (const auto& root : engine_.roots()) {
        if (!root->destroyed()) root->get_components_in_children<WindowControl>(out, true);
    }
    return out;
}

}  // namespace gb
