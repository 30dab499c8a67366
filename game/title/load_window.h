#pragma once
// Lets a window close itself 15 s after it opened, so a backend that never answers does
// not leave the connecting window up for ever.
#include "engine/core/component.h"

namespace gb {
class WindowControl;
}

namespace gb::game {

class LoadWindow : public gb::Component {
public:
    static constexpr float CLOSE_TIME = 15.0f;

    LoadWindow();

    // Bound to the window's opening and closing.
    void PUB_Open();
    void PUB_Close();

    gb::WindowControl* m_ThisWind = nullptr;

private:
    void LateClose();
};

}  // namespace gb::game
