#pragma once
// The floating on-screen stick. Presses inside its object's rectangle that no other UI takes
// grab it: it appears where the finger went down and reports the finger's offset from there
// divided by its radius, at most 1 long, until the finger lifts, the stick is hidden
// (its object deactivated) or it is reset.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

class Object;

class Joystick : public Component {
public:
    explicit Joystick(float radius = 100.0f);

    // In canvas units; at least 1.
    float radius() const { return radius_; }
    void set_radius(float radius);
    // The ring shown where the finger went down and the knob that follows the finger (optional).
    void set_visuals(Object* background, Object* handle);

    Vec2 direction() const { return direction_; }
    float horizontal() const { return direction_.x; }
    float vertical() const { return direction_.y; }
    bool held() const { return held_; }
    // Lets go and returns the stick to zero; the finger must press again to move it.
    void reset();

    // Whether a press at this canvas point would grab the stick.
    bool accepts(Vec2 canvas_point) const;
    // Grabs the stick; the returned number identifies this hold for drag() and release().
    int press(Vec2 canvas_point);
    void drag(int hold, Vec2 canvas_point);
    void release(int hold);

    void OnDisable() override { reset(); }

private:
    void show_visuals();
    void hide_visuals();

    float radius_;
    Vec2 origin_;
    Vec2 direction_;
    bool held_ = false;
    int hold_ = 0;
    std::weak_ptr<Object> background_;
    std::weak_ptr<Object> handle_;
};

}  // namespace gb
