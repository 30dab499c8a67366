#include "engine/ui/key_shortcut.h"

#include "engine/engine.h"
#include "engine/ui/button.h"

namespace gb {

void KeyShortcut::Update() {
    if (!engine().keyboard().pressed_this_frame(key_)) return;
    Button* button = object().get_active_component<Button>();
    if (!button) return;
    const PressCandidate status = engine().ui().press_status(*button);
    if (status.status == PressStatus::Reachable) button->on_click().invoke();
}

}  // namespace gb
