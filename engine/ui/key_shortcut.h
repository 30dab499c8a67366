#pragma once
// A desktop key that clicks the button on the same object, as a tap on it would: only
// while a press there would reach it (visible, interactable, nothing on top). Several
// buttons may share a key; whichever can be pressed at that moment takes it.
#include "engine/core/component.h"
#include "engine/input/keyboard.h"

namespace gb {

class KeyShortcut : public Component {
public:
    explicit KeyShortcut(Key key) : Component("KeyShortcut"), key_(key) {}
    Key key() const { return key_; }
    void Update() override;

private:
    Key key_;
};

}  // namespace gb
