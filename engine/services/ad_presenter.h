#pragma once
// Puts the desktop's stand-in video on screen. The game's UI supplies it; the ad
// service decides how long the video runs and what watching it earns.
#include <functional>

namespace gb {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Shows the video for `seconds`; the player may call `close` at any time to leave early.
    virtual void present(float seconds, std::function<void()> close) = 0;
    // Takes the video off the screen.
    virtual void dismiss() = 0;
};

}  // namespace gb
