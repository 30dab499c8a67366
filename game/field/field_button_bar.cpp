/*
 * Moves a bar's two columns in opposite directions, either as tweens or at once. The same distance
 * with its sign turned undoes a move.
 */
#include "game/field/field_button_bar.h"

#include "engine/engine.h"

namespace gb::game {
namespace {

gb::TweenHandle SlideBy(gb::Object& button, float dx) {
    // The target counts from where the button stands now: at x = -100, a dx of 230 ends at 130. A
    // slide should therefore have finished before the next begins.
    const float x = button.rect() ? button.rect()->anchored_position.x : 0.0f;
    return button.engine().tweens().anchor_move_x(button, x + dx, FieldButtonBar::SLIDE_TIME);
}

void ShiftBy(gb::Object& button, float dx) {
    if (button.rect()) button.rect()->anchored_position.x += dx;
}

}  // namespace

void FieldButtonBar::SetShown(bool shown) const {
    if (m_Root) m_Root->set_active(shown);
}

void FieldButtonBar::Slide(float dx, std::function<void()> done) const {
    for (gb::Object* button : m_Left) {
        if (button) SlideBy(*button, dx);
    }
    gb::TweenHandle last;
    for (gb::Object* button : m_Right) {
        if (button) last = SlideBy(*button, -dx);
    }
    // No right button was found, so no tween exists to carry the callback.
    if (!last.alive()) {
        if (done) done();
        return;
    }
    last.on_complete(std::move(done));
}

void FieldButtonBar::Shift(float dx) const {
    for (gb::Object* button : m_Left) {
        if (button) ShiftBy(*button, dx);
    }
    for (gb::Object* button : m_Right) {
        if (button) ShiftBy(*button, -dx);
    }
}

}  // namespace gb::game
