/*
 * Routes queued pointer events, converted to canvas units, to down(), move() or up(). A press goes
 * to the UI node under it or else to a joystick, and is remembered by pointer id until its
 * release. Moves feed the held stick or the scroll view, and a press that has turned into a drag
 * no longer clicks. Targets are kept as weak pointers, since they may be gone by the time the next
 * event arrives.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/window_control.h"

namespace gb {
namespace {

// A finger that travels further than this (canvas units) drags a scroll view instead of clicking.
constexpr float kDragThreshold = 10.0f;

// Gives the component only while it exists and is active. The cast is unchecked, so T must be the
// type that was stored in that field.
template <class T>
T* live(const std::weak_ptr<Component>& weak) {
    auto locked = weak.lock();
    auto* typed = static_cast<T*>(locked.get());
    return typed && typed->is_active_and_enabled() ? typed : nullptr;
}

// The node that was hit may sit inside the button, as a label does, so the search goes up through
// the parents.
Button* button_under(const std::vector<UiNode>& nodes, Vec2 canvas) {
    const UiNode* hit = hit_node(nodes, canvas);
    return hit ? nearest_in_parents<Button>(hit->object) : nullptr;
}

Joystick* joystick_under(const std::vector<UiNode>& nodes, Vec2 canvas) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        auto* stick = it->object->get_component<Joystick>();
        if (stick && stick->accepts(canvas)) return stick;
    }
    return nullptr;
}

}  // namespace

void PointerRouter::dispatch(UiSystem& ui) {
    // Cleared on each dispatch, so the flag speaks only for the events routed in this one.
    primary_pressed_ = false;
    // Handlers may queue more events (automation taps); those wait for the next frame.
    dispatching_.clear();
    dispatching_.swap(queue_);
    for (const PointerEvent& e : dispatching_) {
        const Vec2 canvas = ui.screen_to_canvas(e.screen);
        switch (e.phase) {
            case PointerPhase::Down:
                down(ui, e.id, canvas);
                break;
            case PointerPhase::Move:
                move(e.id, canvas);
                break;
            case PointerPhase::Up:
                up(ui, e.id, canvas);
                break;
        }
    }
}

PointerRouter::Press PointerRouter::press_on_ui(const UiNode& hit) {
    Press press;
    // down() still records this empty press, so the pointer counts as held but clicks and scrolls
    // nothing, even after the window has come to rest.
    if (window_sliding(hit.object)) return press;
    // Noted even when a button is hit too, so a drag that begins on a button can still scroll the
    // view around it.
    if (auto* view = nearest_in_parents<ScrollView>(hit.object)) press.scroll = view->weak_from_this();
    auto* button = nearest_in_parents<Button>(hit.object);
    if (button && button->interactable()) {
        press.button = button->weak_from_this();
        button->on_pointer_down().invoke();
    }
    return press;
}

void PointerRouter::down(UiSystem& ui, int id, Vec2 canvas) {
    // A press without the release of the one before: that one ends without a click.
    if (auto before = find(id); before != presses_.end()) {
        // Marked as a drag, the old press still gets its pointer-up event from up(), but not its
        // click.
        before->second.dragging = true;
        up(ui, id, canvas);
    }
    if (id == 0) {
        primary_pressed_ = true;
        primary_press_point_ = canvas;
    }
    const std::vector<UiNode>& nodes = ui.nodes();
    Press press;
    if (const UiNode* hit = hit_node(nodes, canvas)) {
        press = press_on_ui(*hit);
    } else if (Joystick* stick = joystick_under(nodes, canvas)) {
        press.joystick = stick->weak_from_this();
        press.hold = stick->press(canvas);
    }
    press.last = canvas;
    // A handler of the press may have pressed the same pointer again: the last press stands.
    if (auto again = find(id); again != presses_.end()) {
        again->second = press;
    } else {
        presses_.emplace_back(id, press);
    }
}

PointerRouter::Presses::iterator PointerRouter::find(int id) {
    return std::find_if(presses_.begin(), presses_.end(), [id](const auto& p) { return p.first == id; });
}

PointerRouter::Presses::const_iterator PointerRouter::find(int id) const {
    return std::find_if(presses_.begin(), presses_.end(), [id](const auto& p) { return p.first == id; });
}

void PointerRouter::move(int id, Vec2 canvas) {
    auto it = find(id);
    if (it == presses_.end()) return;
    Press& press = it->second;
    const Vec2 delta = canvas - press.last;
    press.last = canvas;
    if (auto* stick = live<Joystick>(press.joystick)) stick->drag(press.hold, canvas);
    auto* view = live<ScrollView>(press.scroll);
    if (!view) return;
    // Adds up the path, not the distance from the start: 6 units right and 6 back make 12, which
    // passes the threshold of 10 although the finger is back where it began.
    press.travelled += delta.length();
    if (!press.dragging && press.travelled > kDragThreshold) press.dragging = true;
    // Scrolling starts with the step that crosses the threshold; the movement before it is not
    // made up.
    if (press.dragging) view->scroll_by(delta);
}

void PointerRouter::up(UiSystem& ui, int id, Vec2 canvas) {
    auto it = find(id);
    if (it == presses_.end()) return;
    const Press press = it->second;
    // Copied and erased before any handler runs, because a handler may change presses_ and leave
    // the iterator dangling.
    presses_.erase(it);
    if (auto stick = press.joystick.lock()) static_cast<Joystick&>(*stick).release(press.hold);
    auto pressed = press.button.lock();
    if (!pressed || pressed->object().destroyed()) return;
    auto& button = static_cast<Button&>(*pressed);
    button.on_pointer_up().invoke();
    // Looked up only after the pointer-up handlers, which may have moved, covered or disabled the
    // button. The lock in pressed keeps the component alive through both calls.
    const bool same_button = !press.dragging && button_under(ui.nodes(), canvas) == &button;
    if (same_button && button.interactable()) button.on_click().invoke();
}

}  // namespace gb
