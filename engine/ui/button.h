#pragma once
// A pressable control. A click is a press and a release on the same interactable button;
// its listeners carry names ("Component.Method") so scene data and automation can find
// them. A button that is not interactable takes presses without acting and is drawn dimmed.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_event.h"

namespace gb {

class Button : public Component {
public:
    Button() : Component("Button") {}

    bool interactable() const { return interactable_; }
    void set_interactable(bool on) { interactable_ = on; }
    // The tint of the button's own graphics: white, or the dimmed colour when not interactable.
    Color tint() const { return interactable_ ? Color{} : disabled_tint_; }
    void set_disabled_tint(Color tint) { disabled_tint_ = tint; }

    UiEvent& on_click() { return on_click_; }
    const UiEvent& on_click() const { return on_click_; }
    // Press and release, for controls that act while held; the release goes to the button
    // that was pressed, wherever the pointer is by then.
    UiEvent& on_pointer_down() { return on_pointer_down_; }
    UiEvent& on_pointer_up() { return on_pointer_up_; }

    // Binds a click to the target's named method, under the name "Type.Method".
    UiEvent::Id bind_click(Component& target, std::string method) {
        return on_click_.add_method(target, std::move(method));
    }

private:
    bool interactable_ = true;
    Color disabled_tint_{0.78f, 0.78f, 0.78f, 0.5f};
    UiEvent on_click_;
    UiEvent on_pointer_down_;
    UiEvent on_pointer_up_;
};

}  // namespace gb
