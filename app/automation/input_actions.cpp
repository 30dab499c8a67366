/*
 * Plays the game through its input: it pushes pointer and key events and steps the session so that
 * they take effect. A button press gathers candidates by a WantedButton's test, waits frame by
 * frame until exactly one of them can be reached, and taps its canvas point; when time runs out
 * the nearest miss is explained. StickThumb keeps where the stick was grabbed, where the finger is
 * now and whether it is down, so grab comes first and steer and lift do nothing without it. All
 * pointer events use one finger, so a tap and a held stick share it.
 */
#include "app/automation/input_actions.h"

#include <algorithm>

#include "app/automation/scene_lookup.h"
#include "app/game_session.h"
#include "app/usage_error.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tree.h"

namespace gb::app {
namespace {

// Automation acts as the primary pointer: the mouse, or the first finger.
constexpr int kFinger = 0;

// Callers think in canvas points, while the event carries a screen point. Nothing is stepped here,
// so the caller decides when a frame runs.
void pointer(GameSession& session, PointerPhase phase, Vec2 canvas_point) {
    UiSystem& ui = session.engine().ui();
    ui.push_pointer({kFinger, phase, ui.canvas_to_screen(canvas_point)});
}

// How close a candidate came to being pressable, to explain the nearest miss.
int closeness(PressStatus status) {
    switch (status) {
        case PressStatus::Reachable:
            return 4;
        case PressStatus::Covered:
            return 3;
        case PressStatus::Sliding:
            return 2;
        case PressStatus::NotInteractable:
            return 1;
        case PressStatus::NotVisible:
            break;
    }
    return 0;
}

std::string why_not(const WantedButton& wanted, const std::vector<PressCandidate>& candidates) {
    if (candidates.empty()) return "no visible button " + wanted.is;
    // Among equally close candidates max_element returns the first, so the message names the
    // earliest one.
    const auto best = std::max_element(
        candidates.begin(), candidates.end(),
        [](const auto& a, const auto& b) { return closeness(a.status) < closeness(b.status); });
    const std::string button = "the button " + in_quotes(object_path(best->button->object()));
    switch (best->status) {
        case PressStatus::NotVisible:
            return button + " is not on screen";
        case PressStatus::NotInteractable:
            return button + " is not interactable";
        case PressStatus::Sliding:
            return button + " is in a window that is still sliding";
        case PressStatus::Covered:
            return button + " is covered by " +
                   (best->blocker ? in_quotes(object_path(*best->blocker))
                                  : std::string("nothing that takes presses"));
        case PressStatus::Reachable:
            break;
    }
    // Reachable ranks highest, so this point is only reached when some candidate could be pressed.
    // After a failed press that means several, as pressable refuses more than one: with two, the
    // message starts "2 buttons".
    const auto reachable = std::count_if(candidates.begin(), candidates.end(), [](const PressCandidate& c) {
        return c.status == PressStatus::Reachable;
    });
    return std::to_string(reachable) + " buttons " + wanted.being + " can be pressed; " + wanted.command +
           " needs exactly one";
}

// A caption is a text of the button's own (not of a button inside it), read as shown.
bool has_caption(const Button& button, std::string_view caption) {
    std::vector<Text*> texts;
    button.object().get_components_in_children(texts);
    return std::any_of(texts.begin(), texts.end(), [&](Text* text) {
        // The search above also goes down into buttons nested in this one; a text counts only when
        // this button is the nearest one above it.
        return text->is_active_and_enabled() && nearest_in_parents<Button>(&text->object()) == &button &&
               text->visible_text() == caption;
    });
}

// The one reachable candidate; nothing when there is none, or more than one.
std::optional<Vec2> pressable(const std::vector<PressCandidate>& candidates) {
    std::optional<Vec2> found;
    for (const PressCandidate& c : candidates) {
        if (c.status != PressStatus::Reachable) continue;
        // A second reachable candidate makes the choice ambiguous, so nothing is returned rather
        // than the first.
        if (found) return std::nullopt;
        found = c.canvas_point;
    }
    return found;
}

// The first reachable candidate in tree order; nothing when there is none.
std::optional<Vec2> first_pressable(const std::vector<PressCandidate>& candidates) {
    for (const PressCandidate& c : candidates) {
        if (c.status == PressStatus::Reachable) return c.canvas_point;
    }
    return std::nullopt;
}

// A point of the stick's rectangle where a press would grab it: its centre, else the
// first of a grid across it that no other UI covers.
std::optional<Vec2> grab_point(Engine& engine, const Joystick& stick) {
    const UiRect area = canvas_rect(stick.object());
    std::vector<Vec2> points = {area.centre()};
    constexpr int kGrid = 5;
    for (int row = 0; row < kGrid; ++row) {
        for (int column = 0; column < kGrid; ++column) {
            // The half step aims at the middle of each grid cell, giving fractions 0.1, 0.3, 0.5,
            // 0.7 and 0.9. On an area from 0 to 200 that is 20, 60, 100, 140 and 180, never the
            // edge.
            const float fx = (static_cast<float>(column) + 0.5f) / kGrid;
            const float fy = (static_cast<float>(row) + 0.5f) / kGrid;
            points.push_back({lerp(area.x_min, area.x_max, fx), lerp(area.y_min, area.y_max, fy)});
        }
    }
    for (const Vec2 p : points) {
        if (stick.accepts(p) && !engine.ui().hit_test(p)) return p;
    }
    return std::nullopt;
}

Joystick* visible_stick(Engine& engine) {
    for (const UiNode& node : engine.ui().nodes()) {
        auto* stick = node.object->get_component<Joystick>();
        if (stick && stick->is_active_and_enabled()) return stick;
    }
    return nullptr;
}

}  // namespace

void tap(GameSession& session, Vec2 canvas_point) {
    pointer(session, PointerPhase::Down, canvas_point);
    // Down and Up each get a step of their own, so the game runs a frame with the finger down
    // before it is released.
    session.step();
    pointer(session, PointerPhase::Up, canvas_point);
    session.step();
}

Failure press(GameSession& session, const WantedButton& wanted, double timeout) {
    // Timed in frames, so a paused game (time scale 0) still times out.
    const int64_t frames = frames_in(timeout);
    for (int64_t i = 0;; ++i) {
        // The candidates are gathered again in each round, as a step can open, move or remove
        // buttons. The first look comes before any wait, so a timeout of 0 frames still tries
        // once, and one of 3 frames looks four times.
        const auto candidates = session.engine().ui().press_candidates_where(wanted.matches);
        if (const std::optional<Vec2> point = pressable(candidates)) {
            tap(session, *point);
            return std::nullopt;
        }
        if (i >= frames || session.quit_requested()) return why_not(wanted, candidates);
        session.step();
    }
}

// Unlike press, this neither waits nor minds several matches: it taps the first reachable button,
// or returns false without stepping.
bool press_first(GameSession& session, std::string_view handler) {
    const std::optional<Vec2> point = first_pressable(session.engine().ui().press_candidates(handler));
    if (point) tap(session, *point);
    return point.has_value();
}

std::optional<Vec2> press_point(GameSession& session, std::string_view handler) {
    return pressable(session.engine().ui().press_candidates(handler));
}

std::optional<StickGrab> stick_grab(GameSession& session) {
    Engine& engine = session.engine();
    Joystick* stick = visible_stick(engine);
    if (!stick) return std::nullopt;
    const std::optional<Vec2> point = grab_point(engine, *stick);
    if (!point) return std::nullopt;
    // Only tells where the stick could be grabbed and how far it reaches; no event is pushed.
    return StickGrab{*point, stick->radius()};
}

WantedButton bound_to(std::string_view handler) {
    // The test keeps its own copy of the handler, because the view's text may be gone by the time
    // the test is called.
    return {"press", "is bound to " + std::string(handler), "bound to " + std::string(handler),
            [handler = std::string(handler)](const Button& b) { return b.on_click().has(handler); }};
}

Failure press(GameSession& session, std::string_view handler, double timeout) {
    return press(session, bound_to(handler), timeout);
}

WantedButton captioned(std::string_view caption) {
    return {"press-text", "reads " + in_quotes(caption), "reading " + in_quotes(caption),
            [caption = std::string(caption)](const Button& b) { return has_caption(b, caption); }};
}

Failure hold_stick(GameSession& session, Vec2 deflection, double seconds) {
    StickThumb thumb(session);
    // A failed grab leaves the finger up, so there is nothing to lift on this way out.
    if (Failure failure = thumb.grab()) return failure;
    thumb.steer(deflection);
    session.run_seconds(seconds);
    thumb.lift();
    // Lifting only pushes the event; this step lets the game see the release before the function
    // returns.
    session.step();
    return std::nullopt;
}

Failure StickThumb::grab() {
    // Ends a hold still in progress, so that a second grab does not push Down twice without an Up
    // between.
    lift();
    Engine& engine = session_.engine();
    Joystick* stick = visible_stick(engine);
    if (!stick) return "no on-screen stick is visible";
    const std::optional<Vec2> point = grab_point(engine, *stick);
    if (!point)
        return "the on-screen stick " + in_quotes(object_path(stick->object())) +
               " is covered or already held";
    // Starting last_ at the origin makes a lift without any steering release where the press was.
    origin_ = last_ = *point;
    radius_ = stick->radius();
    pointer(session_, PointerPhase::Down, origin_);
    down_ = true;
    return std::nullopt;
}

void StickThumb::steer(Vec2 deflection) {
    if (!down_) return;
    // A deflection of length 1 moves the finger one radius from the grab point: from (100, 100)
    // with radius 50, (0.6, 0.8) leads to (130, 140). Longer ones are not shortened here.
    last_ = origin_ + deflection * radius_;
    pointer(session_, PointerPhase::Move, last_);
}

void StickThumb::lift() {
    if (!down_) return;
    pointer(session_, PointerPhase::Up, last_);
    down_ = false;
}

void hold_key(GameSession& session, Key key, std::optional<double> seconds) {
    session.key_event(key, true);
    // The key stays down for at least one frame, even when the seconds round down to none.
    session.run_frames(seconds ? std::max<int64_t>(1, frames_in(*seconds)) : 1);
    session.key_event(key, false);
    session.step();
}

}  // namespace gb::app
