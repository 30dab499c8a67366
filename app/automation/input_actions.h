#pragma once
// What a player's hands do, done through the same input path a touch or a key takes:
// pointer events queued on the UI, keys queued on the session. Each action ends with its
// release dispatched, so the next command sees what it caused.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/keyboard.h"

namespace gb {
class Button;
}

namespace gb::app {

class GameSession;

// Why an action could not be done; nothing when it was.
using Failure = std::optional<std::string>;

// A press and, a frame later, a release at a canvas point.
void tap(GameSession& session, Vec2 canvas_point);
// The buttons a press looks for, and how its failures name them.
struct WantedButton {
    std::string command;  // the script command, for "needs exactly one"
    std::string is;       // "is bound to X", "reads "X""
    std::string being;    // "bound to X", "reading "X""
    std::function<bool(const Button&)> matches;
};
// The buttons whose click is bound to `handler` ("Component.Method").
WantedButton bound_to(std::string_view handler);
// The buttons with a caption of their own that reads `caption` exactly, as shown.
WantedButton captioned(std::string_view caption);

// Taps the centre of the one wanted button that a tap would click, first running the
// game up to `timeout` seconds until there is one.
Failure press(GameSession& session, const WantedButton& wanted, double timeout);
// The same for the one button bound to `handler`.
Failure press(GameSession& session, std::string_view handler, double timeout);
// Taps the first reachable button bound to `handler` now, for the windows whose several
// answers all close them; false when none can be pressed.
bool press_first(GameSession& session, std::string_view handler);
// Where a tap would click the one button bound to `handler` now, for a driver that touches
// the screen itself (the browser test); nothing when no such button can be pressed.
std::optional<Vec2> press_point(GameSession& session, std::string_view handler);
// Where a thumb would grab the on-screen stick now, and the stick's radius; nothing when
// no stick is visible and free.
struct StickGrab {
    Vec2 point;
    float radius = 0.0f;
};
std::optional<StickGrab> stick_grab(GameSession& session);

// Grabs the on-screen stick where nothing else takes the press, holds it at `deflection`
// for `seconds`, then lets go.
Failure hold_stick(GameSession& session, Vec2 deflection, double seconds);

// A thumb kept on the on-screen stick across frames, for players that steer as they go.
// Each call queues its pointer event for the next frame; the game runs only when the
// caller steps it.
class StickThumb {
public:
    explicit StickThumb(GameSession& session) : session_(session) {}
    StickThumb(const StickThumb&) = delete;
    StickThumb& operator=(const StickThumb&) = delete;
    ~StickThumb() { lift(); }

    // Grabs the stick where nothing else takes the press; a failure when it cannot be grabbed.
    Failure grab();
    // Moves the thumb to `deflection` (each from -1 to 1) from where it went down.
    void steer(Vec2 deflection);
    // Lets go; nothing when the thumb is not down.
    void lift();
    bool down() const { return down_; }

private:
    GameSession& session_;
    Vec2 origin_;
    Vec2 last_;
    float radius_ = 0.0f;
    bool down_ = false;
};
// Holds a desktop key for `seconds` (none: one frame).
void hold_key(GameSession& session, Key key, std::optional<double> seconds);

}  // namespace gb::app
