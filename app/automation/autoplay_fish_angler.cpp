/*
 * Plays the fishing game through stick and button input, as a blocking sequence that advances the
 * session frame by frame. play() leaves the title, finds the scene, walks to water and takes up
 * the rod, then repeats rounds of shadow, aim, cast, bite and gauge until the tally meets the
 * goal; land_hooked() joins at the gauge alone. The angler's own waits step through frame(), which
 * checks the budget and a quit request. Failures that end the run travel as GiveUp to those two
 * entry points, while a missed aim or cast just starts another round.
 */
#include "app/automation/autoplay_fish_angler.h"

#include <algorithm>
#include <cstdio>

#include "app/automation/autoplay_fish_aim.h"
#include "app/automation/autoplay_picture.h"
#include "app/automation/autoplay_title.h"
#include "app/automation/autoplay_fish_walk.h"
#include "app/automation/autoplay_walk.h"
#include "app/automation/input_actions.h"
#include "app/automation/query_registry.h"
#include "app/game_session.h"
#include "engine/core/transform.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/window_control.h"
#include "game/field/aim_marker.h"
#include "game/field/fish_gage_controller.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/enum_names.h"
#include "game/ui_anim/ani_move_hol.h"

namespace gb::app {
namespace {

constexpr std::string_view kModeButton = "GameUiController.BTN_MV_FishMode";
constexpr std::string_view kFishingButton = "GameUiController.BTN_FS_Fishing";

// Patience, in game seconds.
constexpr double kSceneWait = 5.0;       // for the field to come up
constexpr double kButtonWait = 5.0;      // for a button to become pressable (bars sliding, hero busy)
constexpr double kShadowWait = 120.0;    // for a fish to show within reach
constexpr double kAimTime = 6.0;         // to bring the marker onto the spot
constexpr double kFlightTime = 3.0;      // for the float to land or come back
constexpr double kBiteWait = 8.0;        // for a bite before reeling in
constexpr float kAimReach = 0.1f;        // the marker is on the spot this close
// For a still shadow and an unclipped push, 0.7 leaves 30 % of the distance per frame: 1.0, 0.3,
// 0.09, which is within kAimReach after two frames.
constexpr float kAimGain = 0.7f;         // share of the way to the spot the marker covers per frame
constexpr float kGaugeSeen = 0.9f;       // the gauge is watched once it has faded in this far
constexpr int64_t kWalkShotFrame = 25;   // the walking picture, half a second into the walk
constexpr double kResultShown = 1.3;     // the result window has popped up this long after the catch
constexpr double kMaterialsShown = 5.5;  // and the materials it gives have slid in

}  // namespace

// The budget counts from construction: first_frame_ takes the clock's reading here, so frames the
// session ran earlier cost nothing.
FishAngler::FishAngler(GameSession& session, FishGoal goal, int64_t frame_budget, std::ostream& out)
    : session_(session),
      goal_(goal),
      frame_budget_(frame_budget),
      first_frame_(session.engine().clock().frame()),
      out_(out),
      timing_(session.settings().seed) {}

bool FishAngler::play() {
    try {
        leave_title();
        if (!run_until([&] { return find_fishing_scene(session_.engine()).has_value(); }, kSceneWait))
            throw GiveUp("no field to fish in (scene " + query_value("scene") + ")");
        scene_ = *find_fishing_scene(session_.engine());
        walk_to_water();
        enter_fishing_mode();
        const CastReach reach =
            cast_reach(*scene_.hero->m_Uki, game::MainPlayerController::FISHING_DIST_LIMIT);
        while (!goal_reached()) {
            close_open_windows();
            const game::FishShadowController* shadow = wait_for_shadow(reach);
            // A lost shadow, a failed aim or a float that does not land costs frames but adds no
            // cast to the tally, so --casts counts landed floats.
            if (!aim_at(*shadow, reach) || !cast()) continue;
            if (!wait_for_bite()) {
                reel_in();
                continue;
            }
            play_gauge();
            wait_until_float_home();
            snap_catch();
        }
        return true;
    } catch (const GiveUp& reason) {
        out_ << "gave up: " << reason.what() << '\n';
        return false;
    }
}

// Looks the scene up afresh because play() need not have run on this angler, and judges the result
// by whether the landed count rose during the gauge.
bool FishAngler::land_hooked() {
    try {
        const auto scene = find_fishing_scene(session_.engine());
        if (!scene || !hooked()) return false;
        scene_ = *scene;
        const int before = landed_count();
        play_gauge();
        wait_until_float_home();
        return landed_count() > before;
    } catch (const GiveUp& reason) {
        out_ << "gave up: " << reason.what() << '\n';
        return false;
    }
}

void FishAngler::leave_title() {
    // app:: is needed: inside the class the plain name finds this member, not the free function.
    if (const auto problem = app::leave_title(session_, out_)) throw GiveUp(*problem);
}

void FishAngler::frame() {
    if (session_.quit_requested()) throw GiveUp("the game was closed");
    if (frames_played() >= frame_budget_)
        throw GiveUp("the budget of " + std::to_string(frame_budget_ / frames_in(1.0)) +
                     " s of game time ran out");
    session_.step();
}

template <class Done>
bool FishAngler::run_until(Done done, double seconds) {
    // done() is tested before each frame and once more after the last: a limit of 3 frames gives
    // up to 4 tests, and a condition that already holds runs no frame.
    for (int64_t left = frames_in(seconds); !done(); --left) {
        if (left <= 0) return false;
        frame();
    }
    return true;
}

void FishAngler::press_button(std::string_view handler, double timeout) {
    // press() runs frames of its own while it waits and taps; the clock counts them too.
    const Failure failure = press(session_, handler, timeout);
    if (failure) throw GiveUp("cannot press " + std::string(handler) + ": " + *failure);
}

void FishAngler::grab_stick(StickThumb& thumb) {
    // The stick may be under a cover for a moment (the scene fading in, a bar sliding).
    Failure failure;
    // A false result means the last grab() failed, so failure holds a reason and can be
    // dereferenced in the message.
    if (!run_until([&] { return !(failure = thumb.grab()); }, kButtonWait))
        throw GiveUp("cannot take the stick: " + *failure);
}

std::string FishAngler::query_value(std::string_view name) {
    return queries().value(session_, name);
}

int64_t FishAngler::frames_played() const {
    return session_.engine().clock().frame() - first_frame_;
}

bool FishAngler::goal_reached() const {
    // An unset goal never ends the run, and parse_fish_goal sets at least one. play() asks between
    // rounds, so a round under way is finished first.
    return (goal_.catches && tally_.landed() >= *goal_.catches) ||
           (goal_.casts && tally_.casts() >= *goal_.casts);
}

Vec2 FishAngler::hero_position() const {
    return scene_.hero->object().position().xy();
}

bool FishAngler::hooked() {
    return query_value("fish.hooked") == "1";
}

int FishAngler::landed_count() {
    const std::string text = query_value("fish.landed");
    return text.empty() ? 0 : std::stoi(text);
}

std::string FishAngler::hooked_fish() const {
    return std::string(game::NameOf(scene_.gauge->m_FishPara.m_KindFish));
}

void FishAngler::walk_to_water() {
    const std::optional<WaterSpot> spot = plan_walk_to_water(session_.engine(), scene_.hero->object());
    if (!spot) throw GiveUp("no fishing water can be reached on foot from here");
    walk(spot->path);
    const Object* layer = spot->area->parent();
    out_ << "at the water: fishing area " << (layer ? layer->name() + "/" : "") << spot->area->name() << '\n';
}

void FishAngler::walk(const std::vector<Vec2>& path) {
    StickThumb thumb(session_);
    int64_t walked = 0;
    const auto step = [&] {
        frame();
        if (++walked == kWalkShotFrame) snap("walking");
    };
    if (!walk_path(thumb, scene_.hero->object(), path, step, [&] { grab_stick(thumb); }))
        throw GiveUp("stuck on the way to the water");
    thumb.lift();
    frame();
}

void FishAngler::enter_fishing_mode() {
    if (scene_.ui->PUB_GetPlayerMode() != game::EN_PRM_MODE::FISH) press_button(kModeButton, kButtonWait);
    if (!run_until([&] { return scene_.ui->PUB_GetPlayerMode() == game::EN_PRM_MODE::FISH; }, kButtonWait))
        throw GiveUp("the hero did not take up the rod");
}

const game::FishShadowController* FishAngler::wait_for_shadow(const CastReach& reach) {
    const game::FishShadowController* shadow = nullptr;
    if (!run_until(
            [&] {
                Engine& engine = session_.engine();
                // Assigning inside the test keeps the shadow for the return. run_until succeeds
                // only on a non-null one, which is what lets play() dereference the result.
                return (shadow = pick_shadow(engine, shadows_.visible(engine), hero_position(), reach)) != nullptr;
            },
            kShadowWait))
        throw GiveUp("no fish showed within reach for " + std::to_string(static_cast<int>(kShadowWait)) +
                     " s");
    return shadow;
}

bool FishAngler::aim_at(const game::FishShadowController& shadow, const CastReach& reach) {
    StickThumb thumb(session_);
    const Object& marker = scene_.marker->object();
    for (int64_t left = frames_in(kAimTime); left > 0; --left) {
        const auto& seen = shadows_.visible(session_.engine());
        // Compares addresses before reading the shadow, because it may have faded or gone during
        // the last frame; once the scan misses it, the reference must not be used.
        if (std::find(seen.begin(), seen.end(), &shadow) == seen.end()) return false;
        const std::optional<Vec2> spot = aim_point(session_.engine(), shadow, hero_position(), reach);
        if (!spot) return false;
        const Vec2 to = *spot - marker.position().xy();
        if (to.length() <= kAimReach) {
            thumb.lift();
            frame();
            if (scene_.marker->m_Hit) snap("aiming");
            return scene_.marker->m_Hit;
        }
        if (!thumb.down()) grab_stick(thumb);
        // Dividing by m_RodSpeed turns a distance into a stick push: 0.5 to go at speed 2 asks for
        // 0.5 * 0.7 / 2 = 0.175.
        thumb.steer(clipped(to * (kAimGain / scene_.hero->m_RodSpeed)));
        frame();
    }
    return false;
}

bool FishAngler::cast() {
    if (!run_until([&] { return !scene_.hero->m_Waite; }, kButtonWait)) throw GiveUp("the hero stays busy");
    close_open_windows();  // a catch's window may have opened while aiming, over the button
    press_button(kFishingButton, kButtonWait);
    if (!run_until([&] { return scene_.hero->m_FishOn; }, kFlightTime)) return false;
    tally_.cast();
    return true;
}

bool FishAngler::wait_for_bite() {
    const int before = landed_count();
    return run_until([&] { return hooked() || landed_count() > before; }, kBiteWait);
}

void FishAngler::play_gauge() {
    if (!scene_.gauge) throw GiveUp("a fish bit, but the scene has no reel gauge");
    const int before = landed_count();
    // Kind and size are copied before the fight, so the report at the end does not depend on what
    // the gauge holds by then.
    const std::string kind = hooked_fish();
    const float size = scene_.gauge->m_FishPara.m_FishSize;
    tally_.bite(kind);
    game::FishGageController& gauge = *scene_.gauge;
    timing_.next_strike();
    while (hooked()) {
        const bool watchable = gauge.m_GageCanvas && gauge.m_GageCanvas->alpha() >= kGaugeSeen &&
                               !gauge.m_Flag_GageUpdStop && gauge.m_FishBar && gauge.m_HitArea;
        if (!watchable) {
            // Dropping the last bar position keeps due() from measuring a speed across the gap; it
            // needs two readings in a row.
            timing_.forget_bar();
            frame();
            continue;
        }
        const RectTransform* bar = gauge.m_FishBar->object().rect();
        const RectTransform* area = gauge.m_HitArea->rect();
        // With the bar going from 130 to 140 and an area at 130 of width 40, the middle (150) is
        // one frame away, so a hand error of 0 strikes now. An error of 2 strikes two frames
        // later, with the bar at 160 and already past the middle.
        if (timing_.due(bar->anchored_position.x, area->anchored_position.x, area->size_delta.x)) {
            snap("gauge");
            // No waiting here: a tap held back would miss the moment due() picked. A refused press
            // ends the run through GiveUp.
            press_button(kFishingButton, 0.0);
            // The press ran frames of its own, so the old bar reading is stale; this clears it and
            // draws a new error.
            timing_.next_strike();
            continue;
        }
        frame();
    }
    if (landed_count() > before) {
        tally_.landed(kind);
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.2fcm", static_cast<double>(size));
        out_ << "landed " << kind << ' ' << shown << '\n';
    } else {
        tally_.lost(kind);
        out_ << "lost " << kind << '\n';
    }
}

void FishAngler::reel_in() {
    if (!run_until([&] { return !scene_.hero->m_Waite; }, kButtonWait)) throw GiveUp("the hero stays busy");
    press_button(kFishingButton, kButtonWait);
    out_ << "reeled in: no bite\n";
    wait_until_float_home();
}

void FishAngler::wait_until_float_home() {
    const game::MainPlayerController& hero = *scene_.hero;
    if (!run_until([&] { return !hero.m_Waite && !hero.m_Throw && !hero.m_FishOn; }, kFlightTime))
        throw GiveUp("the float did not come back");
    frame();
}

void FishAngler::snap(const std::string& moment) {
    // Without a folder nothing is recorded. insert() reports false for a moment already in the
    // set, so a repeat takes no picture.
    if (!goal_.shots || !snapped_.insert(moment).second) return;
    take_picture(session_, *goal_.shots, moment, out_);
}

// The first landed fish: its notice when it is a new kind, then the result window.
void FishAngler::snap_catch() {
    if (!goal_.shots || snapped_.count("catch") || tally_.landed() == 0) return;
    // The notice comes just for a new kind; for a known one this wait runs out after 1.3 s and the
    // result follows.
    if (run_until([&] { return any_window_open(); }, kResultShown)) {
        snap("new-fish");
        close_open_windows();
    }
    run_until([] { return false; }, kResultShown);  // the result pops up
    snap("catch");
    // Another 4.2 s, which makes 5.5 s since the wait for the result began.
    run_until([] { return false; }, kMaterialsShown - kResultShown);  // then the knife's cut slides in
    snap("materials");
}

bool FishAngler::any_window_open() const {
    for (const WindowControl* window : session_.engine().ui().windows()) {
        if (window->is_open()) return true;
    }
    return false;
}

void FishAngler::close_open_windows() {
    for (const WindowControl* window : session_.engine().ui().windows()) {
        // The handler is the window's name with .Close added; a window whose button cannot be
        // pressed in time ends the run.
        if (window->is_open()) press_button(window->window_name() + ".Close", kButtonWait);
    }
}

}  // namespace gb::app
