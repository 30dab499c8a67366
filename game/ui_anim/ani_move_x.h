#pragma once
// Moves its object along x and back for ever. In ticker mode it waits instead until it is
// given a text width, then scrolls its rectangle through a fixed-width window, right to left.
#include "engine/core/component.h"

namespace gb {
class Object;
}

namespace gb::game {

class AniMoveX : public gb::Component {
public:
    static constexpr float MesLabelMaskWidth = 300.0f;

    AniMoveX() : Component("AniMoveX") {}

    void Start() override;

    // The ticker's text changed and is now `width` wide: start scrolling it from the right.
    void PUB_UpdateInfoMes(float width);

    float m_MoveX = 0.0f;
    float m_Speed = 1.0f;
    bool m_WolrdRect = false;
    bool m_InfoMes = false;
    // The scrolled rectangle: its own object, remembered at start in ticker mode.
    gb::Object* m_Rect = nullptr;
};

}  // namespace gb::game
