#pragma once
// The three parts of a title window that slide in and out: the header drops in from above,
// the tab rises from below and the main panel comes down from far above. The settings window
// and the character maker share these motions.
#include <functional>

#include "engine/core/math.h"

namespace gb {
class Object;
class TweenSystem;
class WindowControl;
}  // namespace gb

namespace gb::game {

class WindowSlide {
public:
    static constexpr float SLIDE_TIME = 0.5f;
    static constexpr float SLIDE_DELAY = 0.25f;
    static constexpr float HIDE_MARGIN = 100.0f;
    static constexpr float MAIN_PANEL_HIDE_Y = 2200.0f;

    gb::Object* m_Header = nullptr;
    gb::Object* m_Tab = nullptr;
    gb::Object* m_MainPanel = nullptr;
    gb::Vec2 m_HeaderPos, m_TabPos, m_MainPanelPos;
    gb::Vec2 m_HeaderHidePos, m_TabHidePos, m_MainPanelHidePos;

    // Takes the rest positions where the parts stand now, computes the hidden ones and
    // puts the parts there. The window takes no tap while any of them slides.
    void RememberAndHide(gb::WindowControl* window);
    // Tab and header in 0.5 s, the main panel in 0.5 s after 0.25 s.
    void SlideIn(gb::TweenSystem& tweens);
    // The main panel out in 0.5 s, tab and header in 0.5 s after 0.25 s; `arrived` runs
    // when the header is hidden.
    void SlideOut(gb::TweenSystem& tweens, std::function<void()> arrived);
};

}  // namespace gb::game
