#pragma once
// The UI canvas: routes pointer input to buttons and the joystick, and lays out rect transforms.
namespace gb {

class Engine;

class UiSystem {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}
    void dispatch_input();
    void layout();

private:
    Engine& engine_;
};

}  // namespace gb
