#pragma once
// Runs every tween of the scene. Scaled tweens advance by scaled time, unscaled ones by real frame time.
namespace gb {

class TweenSystem {
public:
    void advance(float scaled_dt, float unscaled_dt);
};

}  // namespace gb
