#pragma once
// The option labels of a settings carousel: the chosen one in the centre, those before it
// on the left and those after it on the right. The language and vibration switches use it.
#include <vector>

#include "engine/core/math.h"

namespace gb {
class Object;
class TweenSystem;
}  // namespace gb

namespace gb::game {

struct SettingsCarousel {
    static constexpr gb::Vec2 RIGHT_POS{500.0f, 0.0f};
    static constexpr gb::Vec2 LEFT_POS{-500.0f, 0.0f};
    static constexpr gb::Vec2 CENTER_POS{0.0f, 0.0f};
    static constexpr float MOVE_TIME = 0.1f;

    // Puts each label in its slot at once, or moves it there in MOVE_TIME; missing labels are skipped.
    static void Place(gb::TweenSystem& tweens, const std::vector<gb::Object*>& options, int chosen,
                      bool animate);
};

}  // namespace gb::game
