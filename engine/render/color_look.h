#pragma once
// A colour look over the world while its object is active (a night or flashback grade):
// the lit world's colours are multiplied by `multiply`, then `add` is added, scaled by
// its alpha. Several active looks apply in scene order. UI is never graded.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

class ColorLook : public Component {
public:
    ColorLook() : Component("ColorLook", WorldPiece::Look) {}
    ColorLook(Color multiply, Color add) : Component("ColorLook", WorldPiece::Look), multiply_(multiply), add_(add) {}

    Color multiply() const { return multiply_; }
    void set_multiply(Color color) { multiply_ = color; }
    Color add() const { return add_; }
    void set_add(Color color) { add_ = color; }

private:
    Color multiply_;
    Color add_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace gb
