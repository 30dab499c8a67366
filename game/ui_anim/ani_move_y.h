#pragma once
// Moves its object along y and back for ever.
#include "engine/core/component.h"

namespace gb::game {

class AniMoveY : public gb::Component {
public:
    AniMoveY() : Component("AniMoveY") {}

    void Start() override;

    float m_MoveY = 0.0f;
    float m_Speed = 1.0f;
    bool m_WolrdRect = false;
};

}  // namespace gb::game
