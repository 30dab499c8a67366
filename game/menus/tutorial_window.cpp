/*
 * Steps through a stack of overlapping pages by fading one out and the next in. PUB_Open resets
 * pages, dots and button at once, and each BTN_Next moves m_idx on by one until the tap on the
 * last page runs Finish and closes the window.
 */
#include "game/menus/tutorial_window.h"

#include "engine/engine.h"
#include "engine/tween/fade.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/window_control.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"

namespace gb::game {

TutorialWindow::TutorialWindow(std::string name) : Component(std::move(name)) {
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("BTN_Next", [this] { BTN_Next(); });
}

void TutorialWindow::Start() {
    SetText(m_Title, Localize::Get(m_TitleKey));
    for (const ST_TEXT& text : m_Texts)
        SetText(text.m_Text, Localize::Get(text.m_Key));
}

int TutorialWindow::LastPage() const {
    // Gives -1 without pages, so PUB_Open shows the close label and the first tap closes the
    // window.
    return static_cast<int>(m_MesObj.size()) - 1;
}

void TutorialWindow::PUB_Open() {
    m_idx = 0;
    for (int i = 0; i <= LastPage(); ++i) {
        gb::CanvasGroup* page = m_MesObj[static_cast<size_t>(i)];
        if (!page) continue;
        // A fade still running from the last visit would overwrite the alpha set below.
        engine().tweens().kill(page);
        page->set_alpha(i == 0 ? 1.0f : 0.0f);
        // Only the page shown takes taps.
        page->set_blocks_input(i == 0);
    }
    for (size_t i = 0; i < m_PageDots.size(); ++i) {
        engine().tweens().kill(m_PageDots[i]);
        SetColor(m_PageDots[i], i == 0 ? DOT_ON : DOT_OFF);
    }
    if (LastPage() <= 0) {
        ShowButton(EN_STR_KEY_UI::BTN_CLOSE, CLOSE_COLOR);
        return;
    }
    ShowButton(EN_STR_KEY_UI::BTN_NEXT, NEXT_COLOR);
}

void TutorialWindow::BTN_Next() {
    // With three pages, two taps lead to index 2, where the label turns to close, and the third
    // tap ends the tutorial.
    if (m_idx >= LastPage()) {
        Finish();
        if (m_Window) m_Window->close();
        return;
    }
    FadePage(m_idx, 0.0f, 0.0f);
    // The delay equals the old page's fade, so the pages do not overlap: out in 0.1 s, then in for
    // 0.1 s.
    FadePage(m_idx + 1, 1.0f, FADE_TIME);
    TintDot(m_idx, DOT_OFF);
    TintDot(m_idx + 1, DOT_ON);
    ++m_idx;
    if (m_idx == LastPage()) ShowButton(EN_STR_KEY_UI::BTN_CLOSE, CLOSE_COLOR);
}

void TutorialWindow::ShowButton(EN_STR_KEY_UI label, gb::Color color) {
    SetText(m_CloseBtn, Localize::Get(label));
    SetColor(m_CloseBtn, color);
}

void TutorialWindow::FadePage(int idx, float alpha, float delay) {
    gb::CanvasGroup* page = ViewAt(m_MesObj, idx);
    if (!page) return;
    engine().tweens().kill(page);
    // Input switches at once rather than after the fade, so the page being left stops taking taps
    // immediately.
    page->set_blocks_input(alpha > 0.0f);
    gb::fade(engine().tweens(), *this, *page, alpha, FADE_TIME).delay(delay);
}

void TutorialWindow::TintDot(int idx, gb::Color color) {
    gb::Image* dot = ViewAt(m_PageDots, idx);
    if (!dot) return;
    engine().tweens().kill(dot);
    engine().tweens().to_color(
        *this, dot, [dot] { return dot->color(); }, [dot](gb::Color c) { dot->set_color(c); }, color,
        FADE_TIME);
}

}  // namespace gb::game
