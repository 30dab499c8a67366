/*
 * Keeps a list of enabled shortcuts and turns a key press into a click on one button. The list
 * holds raw pointers, so a component has to leave it before it dies, which the disable and destroy
 * hooks see to. For a pressed key, dispatch() finds the topmost usable button and invokes its
 * click handlers.
 */
#include "engine/ui/key_shortcut.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_tree.h"

namespace gb {

void KeyShortcut::OnEnable() {
    engine().ui().shortcuts().add(*this);
}
void KeyShortcut::OnDisable() {
    engine().ui().shortcuts().remove(*this);
}
void KeyShortcut::OnDestroy() {
    engine().ui().shortcuts().remove(*this);
}

void KeyShortcutRouter::add(KeyShortcut& shortcut) {
    if (std::find(live_.begin(), live_.end(), &shortcut) == live_.end()) live_.push_back(&shortcut);
}

void KeyShortcutRouter::remove(KeyShortcut& shortcut) {
    // Does nothing when the shortcut has already left, so OnDestroy() can follow OnDisable().
    std::erase(live_, &shortcut);
}

bool KeyShortcutRouter::any_for(Key key) const {
    return std::any_of(live_.begin(), live_.end(), [key](const KeyShortcut* s) { return s->key() == key; });
}

Button* KeyShortcutRouter::topmost_for(Key key, const UiSystem& ui) const {
    const std::vector<UiNode> nodes = ui.nodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        const bool bound = std::any_of(live_.begin(), live_.end(), [&](const KeyShortcut* s) {
            return s->key() == key && &s->object() == node->object;
        });
        if (!bound) continue;
        Button* button = node->object->get_active_component<Button>();
        // A covered or disabled button does not end the search: the next one below it with the
        // same key gets its turn.
        if (button && ui.press_status(nodes, *node, *button).status == PressStatus::Reachable) return button;
    }
    return nullptr;
}

void KeyShortcutRouter::dispatch(const Keyboard& keyboard, const UiSystem& ui) const {
    for (size_t i = 0; i < kKeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        // The any_for() test spares unbound keys the walk over the UI tree. Both searches are over
        // before the handlers run, so a handler may add or remove shortcuts.
        if (!keyboard.pressed_this_frame(key) || !any_for(key)) continue;
        // Looked up afresh for each key: the click before may have opened or closed a window.
        if (Button* button = topmost_for(key, ui)) button->on_click().invoke();
    }
}

}  // namespace gb
