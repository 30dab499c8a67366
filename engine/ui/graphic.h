#pragma once
// Something the canvas draws: a colour, and whether presses stop on it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void set_color(Color color);
    float alpha() const { return color_.a; }
    void set_alpha(float alpha) { set_color({color_.r, color_.g, color_.b, alpha}); }

    // A raycast target takes the presses that land on it, whatever its alpha.
    bool raycast_target() const { return raycast_target_; }
    void set_raycast_target(bool on) { raycast_target_ = on; }

protected:
    Graphic(std::string type_name, bool raycast_target)
        : Component(std::move(type_name)), raycast_target_(raycast_target) {}
    virtual void on_color_changed() {}

private:
    Color color_;
    bool raycast_target_;
};

}  // namespace gb
