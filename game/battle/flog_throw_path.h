#pragma once
// The landed frog's flight ashore: a parabola that leaves 35 degrees upward toward the goal,
// stepped once a frame while it flies; straight above or below, a short curved path instead.
// The component is enabled only during a flight, so it costs nothing the rest of the battle.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb::game {

class FlogThrowPath : public gb::Component {
public:
    static constexpr float SLOPE_RIGHT = 3.7524579f;  // 215 degrees, tan about 0.70
    static constexpr float SLOPE_LEFT = 2.5307274f;   // 145 degrees, tan about -0.70
    static constexpr float STEP_SHARE = 0.02f;
    static constexpr float FAR_LEFT = -7.0f;
    static constexpr float FAR_LEFT_STEP = 0.2f;
    static constexpr float CURVE_TIME = 1.0f;

    FlogThrowPath();

    void Update() override;
    void PUB_Throw(gb::Vec3 goal);
    bool PUB_Flying() const { return enabled(); }

    // The curved path's bend takes its x and depth from this point (the landing's middle).
    gb::Object* m_Middle = nullptr;

private:
    gb::Vec3 offset_{};
    gb::Vec3 goal_{};
    float tx_ = 0.0f;
    float a_ = 0.0f;
    float b_ = 0.0f;
    float x_ = 0.0f;
    float step_ = 0.0f;
};

}  // namespace gb::game
