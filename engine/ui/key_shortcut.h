#pragma once
// A desktop key that clicks the button on the same object, as a tap on it would: only
// while a press there would reach it (visible, interactable, nothing on top). Several
// buttons may share a key; a key press goes to the topmost of them that can be pressed at
// that moment, and to that one only (one Escape backs out of one panel, not every panel).
#include <vector>

#include "engine/core/component.h"
#include "engine/input/keyboard.h"

namespace gb {

class Button;
class UiSystem;

class KeyShortcut : public Component {
public:
    explicit KeyShortcut(Key key) : Component("KeyShortcut"), key_(key) {}
    Key key() const { return key_; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Key key_;
};

// The shortcuts that are alive, routed at frame step 2 after the pointers.
class KeyShortcutRouter {
public:
    void add(KeyShortcut& shortcut);
    void remove(KeyShortcut& shortcut);
    void dispatch(const Keyboard& keyboard, const UiSystem& ui) const;

private:
    bool any_for(Key key) const;
    // The reachable button of a shortcut for `key` drawn last; null when none can be pressed.
    Button* topmost_for(Key key, const UiSystem& ui) const;

    std::vector<KeyShortcut*> live_;
};

}  // namespace gb
