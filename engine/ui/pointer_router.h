#pragma once
// Turns queued pointer events into presses, clicks, drags and joystick holds. Each pointer
// is followed on its own, so one finger can hold the joystick while another presses a button.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace gb {

class Component;
class UiSystem;
struct UiNode;

enum class PointerPhase { Down, Move, Up };

// Screen positions are in pixels with the origin at the bottom left, y up.
struct PointerEvent {
    int id = 0;  // 0 is the primary pointer: the mouse, or the first finger
    PointerPhase phase = PointerPhase::Down;
    Vec2 screen;
};

class PointerRouter {
public:
    void push(PointerEvent event) { queue_.push_back(event); }
    void dispatch(UiSystem& ui);
    bool primary_pressed_this_frame() const { return primary_pressed_; }
    // Where the primary pointer went down last, in canvas units.
    Vec2 primary_press_point() const { return primary_press_point_; }
    bool held(int id) const { return find(id) != presses_.end(); }

private:
    struct Press {
        std::weak_ptr<Component> button;  // an interactable button that took the press
        std::weak_ptr<Component> scroll;
        std::weak_ptr<Component> joystick;
        int hold = 0;
        Vec2 last;
        float travelled = 0.0f;
        bool dragging = false;
    };
    void down(UiSystem& ui, int id, Vec2 canvas);
    void move(int id, Vec2 canvas);
    void up(UiSystem& ui, int id, Vec2 canvas);
    static Press press_on_ui(const UiNode& hit);
    // The press of each pointer that is down, by pointer id: a handful at most.
    using Presses = std::vector<std::pair<int, Press>>;
    Presses::iterator find(int id);
    Presses::const_iterator find(int id) const;

    std::vector<PointerEvent> queue_;
    std::vector<PointerEvent> dispatching_;  // reused, so routing allocates nothing once warm
    Presses presses_;
    bool primary_pressed_ = false;
    Vec2 primary_press_point_;
};

}  // namespace gb
