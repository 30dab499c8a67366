#pragma once
// Pulses the alpha of its object's canvas group between where it is and m_FadeValue, for ever.
#include "engine/core/component.h"

namespace gb::game {

class AniCanvasFade : public gb::Component {
public:
    AniCanvasFade() : Component("AniCanvasFade") {}

    void Start() override;

    float m_FadeValue = 0.0f;
    float m_Speed = 1.0f;  // seconds of one fade
};

}  // namespace gb::game
