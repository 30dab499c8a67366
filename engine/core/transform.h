#pragma once
// Local placement of an object relative to its parent. World values are
// derived through the parent chain by Object.
#include "engine/core/math.h"

namespace gb {

struct Transform {
    Vec3 local_position;
    float local_rotation = 0.0f;  // degrees around z, unnormalised so spins past 360 accumulate
    Vec3 local_scale{1.0f, 1.0f, 1.0f};
};

// Placement of a UI object inside its parent's rectangle (canvas units).
struct RectTransform {
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 anchored_position;
    Vec2 size_delta{100.0f, 100.0f};
    Vec2 pivot{0.5f, 0.5f};
};

// Rotation as read back by the game: within [0, 360).
inline float normalized_degrees(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

}  // namespace gb
