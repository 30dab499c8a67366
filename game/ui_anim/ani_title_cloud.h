#pragma once
// The title screen's two clouds drifting to m_MoveX for ever. Every pass after the first
// starts again from cloud 2's place at start; cloud 1's first pass is half as long, so
// the two clouds keep apart.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {
class Object;
}

namespace gb::game {

class AniTitleCloud : public gb::Component {
public:
    AniTitleCloud() : Component("AniTitleCloud") {}

    void Start() override;

    gb::Object* m_Cloud1 = nullptr;
    gb::Object* m_Cloud2 = nullptr;
    float m_MoveX = 0.0f;
    float m_Speed = 1.0f;  // seconds of cloud 1's first pass; every other pass takes twice as long
    gb::Vec2 m_InitPos;

private:
    void DriftFromStart(gb::Object& cloud, float delay);
};

}  // namespace gb::game
