#pragma once
// The display of a catch, set by the scene: the caught fish popping up over the hero, the
// result window with its name, size, name tag and fish animation, the burst behind it, the
// three material rows that slide in, and the window of a first catch.
#include <array>

#include "engine/core/math.h"

namespace gb {
class Animator;
class Image;
class LayoutElement;
class Object;
class SpriteRenderer;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

struct CatchMaterialRow {
    gb::Object* m_Row = nullptr;  // slides along x, anchored to the left edge
    gb::Image* m_Img = nullptr;
    gb::Text* m_Name = nullptr;
    gb::Object* m_Double = nullptr;  // the double-gain marker
};

struct CatchView {
    static constexpr float MAT_ROW_OUT_X = -400.0f;
    static constexpr float MAT_ROW_IN_X = 130.0f;

    gb::SpriteRenderer* m_GetFishImg = nullptr;  // a world sprite at the hero
    gb::Object* m_ResultWindow = nullptr;
    gb::Text* m_ResultName = nullptr;
    gb::Text* m_ResultSize = nullptr;
    gb::LayoutElement* m_ResultNameTag = nullptr;
    gb::Animator* m_ResultFishAnim = nullptr;  // on a UI image
    gb::Object* m_GetEffect = nullptr;
    std::array<CatchMaterialRow, 3> m_MatRows{};
    // Its "Panel" holds "Name_1", "Name_2" (texts) and "FishImg" (an animated image).
    gb::WindowControl* m_NewFishWindow = nullptr;
    gb::Text* m_NewFishTitle = nullptr;
    gb::Object* m_FishingBackImg = nullptr;  // shown on the fishing button while the float is out
};

}  // namespace gb::game
