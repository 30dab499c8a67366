#pragma once
// A tutorial: a stack of illustrated pages shown one at a time, a row of page dots and one
// button that reads "next" until the last page and "close" on it. Every opening starts on the
// first page. The seven tutorials are this window under their own names; the material and the
// basics tutorials add a little of their own.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/foundation/text_keys.h"

namespace gb {
class CanvasGroup;
class Image;
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class TutorialWindow : public gb::Component {
public:
    static constexpr float FADE_TIME = 0.1f;
    static constexpr gb::Color DOT_ON{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr gb::Color DOT_OFF{0.0f, 0.0f, 0.0f, 1.0f};
    static constexpr gb::Color NEXT_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr gb::Color CLOSE_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    // A text of the window and the key it shows, set once before the first frame.
    struct ST_TEXT {
        gb::Text* m_Text = nullptr;
        EN_STR_KEY_UI m_Key = EN_STR_KEY_UI::BTN_CLOSE;
    };

    // `name` is the window's own name, which its buttons and the story call it by.
    explicit TutorialWindow(std::string name);

    void Start() override;

    // Hooked to the window's opening.
    void PUB_Open();
    void BTN_Next();

    // Scene links; each may be missing.
    std::vector<gb::CanvasGroup*> m_MesObj;  // the pages, the first first
    std::vector<gb::Image*> m_PageDots;      // one per page
    gb::Text* m_CloseBtn = nullptr;          // the label of the next/close button
    gb::Text* m_Title = nullptr;
    EN_STR_KEY_UI m_TitleKey = EN_STR_KEY_UI::BTN_CLOSE;
    std::vector<ST_TEXT> m_Texts;  // the page texts
    gb::WindowControl* m_Window = nullptr;

    int m_idx = 0;

protected:
    // Runs on the tap that closes the window from its last page, before it closes.
    virtual void Finish() {}

private:
    int LastPage() const;
    void ShowButton(EN_STR_KEY_UI label, gb::Color color);
    void FadePage(int idx, float alpha, float delay);
    void TintDot(int idx, gb::Color color);
};

}  // namespace gb::game
