#pragma once
// Values many game tests name: the answer buttons' handlers, the labels' colours, how long a
// slide or a passage takes, the hero's solid layers, a distance on the plane.
#include <cmath>
#include <cstdint>

#include "engine/core/math.h"

namespace gb::game::test {

inline constexpr const char* LEFT = "GameUiController.BTN_SelectBtn(true)";
inline constexpr const char* RIGHT = "GameUiController.BTN_SelectBtn(false)";

inline constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

inline constexpr double SLIDE_SECONDS = 1.0;      // every slide of the hub, its windows and the field's bars is over by then
inline constexpr double THROUGH_THE_COVER = 1.0;  // a passage waits 0.6 s behind the loading cover

inline constexpr uint32_t HERO_SOLIDS = 1u << 3;  // the layers that stop the hero's feet

inline float Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace gb::game::test
