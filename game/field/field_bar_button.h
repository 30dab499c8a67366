#pragma once
// One button of the field's bars: the button with its icon and its caption. Either
// picture may be missing (the big fishing button has no icon); every operation skips
// what is not there.
#include <string>

namespace gb {
class Button;
class Image;
class Object;
class Text;
}  // namespace gb

namespace gb::game {

struct FieldBarButton {
    gb::Button* m_Button = nullptr;
    gb::Image* m_Icon = nullptr;
    gb::Text* m_Name = nullptr;

    gb::Object* Root() const;
    void SetInteractable(bool on) const;
    // Fades the icon and the caption to `alpha` over `seconds`.
    void FadeTo(float alpha, float seconds) const;
    // Fades the caption only.
    void FadeNameTo(float alpha, float seconds) const;
    void SetCaption(const std::string& text) const;
};

}  // namespace gb::game
