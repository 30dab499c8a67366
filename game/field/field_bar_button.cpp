/*
 * Forwards the operations of one bar button to its button, icon and caption, testing each pointer
 * first so a partly filled struct works. Fades run as tweens owned by the graphic they change.
 */
#include "game/field/field_bar_button.h"

#include <string>

#include "engine/engine.h"
#include "engine/tween/fade.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gb::game {
namespace {

void FadeGraphic(gb::Graphic* graphic, float alpha, float seconds) {
    if (!graphic) return;
    gb::TweenSystem& tweens = graphic->engine().tweens();
    // Ends a fade still running on this graphic, so that two tweens never pull its alpha toward
    // different values.
    tweens.kill(graphic);
    gb::fade(tweens, *graphic, *graphic, alpha, seconds);
}

}  // namespace

gb::Object* FieldBarButton::Root() const {
    return m_Button ? &m_Button->object() : nullptr;
}

void FieldBarButton::SetInteractable(bool on) const {
    if (m_Button) m_Button->set_interactable(on);
}

void FieldBarButton::FadeTo(float alpha, float seconds) const {
    FadeGraphic(m_Icon, alpha, seconds);
    FadeGraphic(m_Name, alpha, seconds);
}

void FieldBarButton::FadeNameTo(float alpha, float seconds) const {
    FadeGraphic(m_Name, alpha, seconds);
}

void FieldBarButton::SetCaption(const std::string& text) const {
    if (m_Name) m_Name->set_text(text);
}

}  // namespace gb::game
