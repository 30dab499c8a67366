/*
 * Moves the parts between rest and hidden positions that RememberAndHide measures. It must run
 * before either slide and while the parts stand at rest; a second run after hiding would take the
 * hidden places as rest positions.
 */
#include "game/title/window_slide.h"

#include "engine/core/object.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/window_control.h"

namespace gb::game {
namespace {

gb::Vec2 AnchoredOf(gb::Object* part) {
    return part && part->rect() ? part->rect()->anchored_position : gb::Vec2{};
}
float HeightOf(gb::Object* part) {
    return part && part->rect() ? part->rect()->size_delta.y : 0.0f;
}
void Place(gb::Object* part, gb::Vec2 pos) {
    if (part && part->rect()) part->rect()->anchored_position = pos;
}
gb::TweenHandle Slide(gb::TweenSystem& tweens, gb::Object* part, gb::Vec2 pos, float delay) {
    if (!part) return {};
    // Ends a slide still under way, so closing a half-open window does not leave two tweens
    // pulling at one part.
    tweens.kill(part);
    return tweens.anchor_move(*part, pos, WindowSlide::SLIDE_TIME).delay(delay);
}

}  // namespace

void WindowSlide::RememberAndHide(gb::WindowControl* window) {
    for (gb::Object* part : {m_Header, m_Tab, m_MainPanel}) {
        if (window && part) window->add_sliding_part(*part);
    }
    m_HeaderPos = AnchoredOf(m_Header);
    m_TabPos = AnchoredOf(m_Tab);
    m_MainPanelPos = AnchoredOf(m_MainPanel);
    // A header at y 0 with height 200 hides at 300; a tab of the same size hides at -300.
    m_HeaderHidePos = {m_HeaderPos.x, m_HeaderPos.y + HeightOf(m_Header) + HIDE_MARGIN};
    m_TabHidePos = {m_TabPos.x, m_TabPos.y - (HeightOf(m_Tab) + HIDE_MARGIN)};
    m_MainPanelHidePos = {m_MainPanelPos.x, MAIN_PANEL_HIDE_Y};
    Place(m_Header, m_HeaderHidePos);
    Place(m_Tab, m_TabHidePos);
    Place(m_MainPanel, m_MainPanelHidePos);
}

void WindowSlide::SlideIn(gb::TweenSystem& tweens) {
    Slide(tweens, m_Tab, m_TabPos, 0.0f);
    Slide(tweens, m_Header, m_HeaderPos, 0.0f);
    Slide(tweens, m_MainPanel, m_MainPanelPos, SLIDE_DELAY);
}

void WindowSlide::SlideOut(gb::TweenSystem& tweens, std::function<void()> arrived) {
    Slide(tweens, m_MainPanel, m_MainPanelHidePos, 0.0f);
    Slide(tweens, m_Tab, m_TabHidePos, SLIDE_DELAY);
    // The header lands last, together with the tab, at 0.75 s, while the main panel is done at 0.5
    // s.
    gb::TweenHandle header = Slide(tweens, m_Header, m_HeaderHidePos, SLIDE_DELAY);
    // Without a header there is nothing to wait for.
    if (header.alive()) {
        header.on_complete(std::move(arrived));
    } else if (arrived) {
        arrived();
    }
}

}  // namespace gb::game
