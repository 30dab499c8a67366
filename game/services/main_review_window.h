#pragma once
// The review prompt: asked once per installation at its moment of the story, with three answers;
// the good one starts the platform's review flow. Whenever the prompt does not open or closes,
// the joystick and the clock the story took away come back.
#include <vector>

#include "engine/core/component.h"
#include "game/foundation/text_keys.h"
#include "game/menus/fixed_labels.h"

namespace gb {
class Text;
class WindowControl;
}  // namespace gb

namespace gb::game {

class GameUiController;

class MainReviewWindow : public gb::Component {
public:
    MainReviewWindow();

    void Start() override;

    // The story's hook.
    void PUB_Open();
    void BTN_ReviewOn();
    // Runs when the window closes (every answer).
    void PUB_Close();

    bool m_Exec = false;
    FixedLabels m_Labels;
    gb::WindowControl* m_Window = nullptr;
    GameUiController* m_UiMng = nullptr;
};

}  // namespace gb::game
