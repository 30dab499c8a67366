#pragma once
// The frog's 30 balls, made once when the battle is built; a volley takes hidden ones and a
// broken ball hides itself again, so the battle never makes or frees a ball while it runs.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb::game {

class homingController;

class AcidBallPool : public gb::Component {
public:
    static constexpr int32_t MAX_ACIDBALL = 30;

    AcidBallPool();

    // Builds the balls under this object, all hidden.
    void Build();
    // A hidden ball shown at `at` with picture `sprite`, or nullptr when all 30 are out.
    homingController* Take(gb::Vec3 at, std::string_view sprite);
    int32_t PUB_AliveCount() const;
    // Every ball back at once, flying or not.
    void PUB_HideAll();

    std::array<gb::Object*, MAX_ACIDBALL> m_AcidBall{};
    std::array<homingController*, MAX_ACIDBALL> m_AcidBall_homingController{};
};

}  // namespace gb::game
