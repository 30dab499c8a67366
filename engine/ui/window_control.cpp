/*
 * Keeps a window's open state alongside its object's active flag, tells listeners of changes made
 * through open and close, and reports whether a registered part is tweening.
 */
#include "engine/ui/window_control.h"

#include <algorithm>
#include <memory>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tree.h"

namespace gb {

WindowControl::WindowControl(std::string window_name)
    : Component("WindowControl"), window_name_(std::move(window_name)) {}

std::string WindowControl::window_name() const {
    return window_name_.empty() ? object().name() : window_name_;
}

void WindowControl::Awake() {
    if (known_) return;
    open_ = object().active_self();
    known_ = true;
}

bool WindowControl::is_open() const {
    // Until the state is known the object's flag alone decides. Afterwards, activating the object
    // by hand does not reopen a window that close() shut.
    return (known_ ? open_ : true) && object().active_self();
}

void WindowControl::open() {
    if (is_open()) return;
    // Set before the object is activated, so an Awake run by that leaves open_ alone.
    open_ = known_ = true;
    object().set_active(true);
    on_open_.invoke();
}

void WindowControl::close() {
    if (!is_open()) return;
    // Cleared before the listeners run, so one that calls close() returns at once and one that
    // calls open() takes effect.
    open_ = false;
    known_ = true;
    on_close_.invoke();
    // A listener may have opened the window again.
    if (!open_) object().set_active(false);
}

void WindowControl::add_open_button(Button& button) {
    // The listener holds a weak reference: it does not keep the window alive and does nothing once
    // the window is gone.
    std::weak_ptr<Component> self = weak_from_this();
    button.on_click().add(
        [self] {
            if (auto window = std::static_pointer_cast<WindowControl>(self.lock())) window->open();
        },
        window_name() + ".Open");
}

void WindowControl::add_close_button(Button& button) {
    std::weak_ptr<Component> self = weak_from_this();
    button.on_click().add(
        [self] {
            if (auto window = std::static_pointer_cast<WindowControl>(self.lock())) window->close();
        },
        window_name() + ".Close");
}

}  // namespace gb

namespace gb {

void WindowControl::add_sliding_part(Object& part) {
    if (std::find(sliding_parts_.begin(), sliding_parts_.end(), &part) == sliding_parts_.end())
        sliding_parts_.push_back(&part);
}

bool WindowControl::sliding() const {
    const TweenSystem& tweens = engine().tweens();
    return std::any_of(sliding_parts_.begin(), sliding_parts_.end(),
                       [&](const Object* part) { return tweens.is_tweening(part); });
}

bool window_sliding(Object* object) {
    // A disabled or inactive window is passed over for the next one above; with none found the
    // answer is false.
    const WindowControl* window = nearest_in_parents<WindowControl>(object);
    return window && window->sliding();
}

}  // namespace gb
