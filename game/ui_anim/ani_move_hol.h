#pragma once
// The reel gauge's bar: slides its rectangle between its start and m_MoveX and back, as
// fast as the gauge asks; speed 0 freezes it where it is.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {
class Object;
}

namespace gb::game {

class AniMoveHol : public gb::Component {
public:
    static constexpr float FISHBAR_SPEEDSTOP = 0.0f;

    AniMoveHol();

    void Start() override;

    // Seconds for one pass; FISHBAR_SPEEDSTOP stops the bar.
    void PUB_UpdateMoveSpeed(float speed);

    float m_MoveX = 0.0f;
    gb::Object* m_Rect = nullptr;
    gb::Vec2 m_StratPos;

private:
    gb::Object& Bar();
};

}  // namespace gb::game
