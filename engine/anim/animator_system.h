#pragma once
// Advances every animator and fires the events of the frames it passes.
namespace gb {

class AnimatorSystem {
public:
    void advance(float scaled_dt, float unscaled_dt);
};

}  // namespace gb
