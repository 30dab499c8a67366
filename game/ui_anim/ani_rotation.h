#pragma once
// Spins its object for ever, also while the game is paused (time scale 0).
#include "engine/core/component.h"

namespace gb::game {

class AniRotation : public gb::Component {
public:
    AniRotation() : Component("AniRotation") {}

    void Start() override;

    float m_RotaTime = 1.0f;  // seconds per turn
    float m_Angle = 360.0f;   // local z angle of the turn's end, degrees; beyond 360 spins more
};

}  // namespace gb::game
