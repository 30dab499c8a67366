#pragma once
// The built-in angler: from where the hero stands it walks to the nearest fishing water,
// switches to fishing, aims the marker at a visible shadow, casts, waits for a bite (reeling
// in to try again when none comes), strikes on the reel gauge with a hand's timing error,
// closes the windows a catch opens, and goes on until its goal. Everything it does goes
// through a player's inputs: the on-screen stick and button presses.
#include <cstdint>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/automation/autoplay_fish_options.h"
#include "app/automation/autoplay_fish_scene.h"
#include "app/automation/autoplay_fish_strike.h"
#include "app/automation/autoplay_fish_tally.h"
#include "engine/core/math.h"

namespace gb::game {
class FishShadowController;
}

namespace gb::app {

class GameSession;
class StickThumb;
struct CastReach;

class FishAngler {
public:
    // Plays at most `frame_budget` frames.
    FishAngler(GameSession& session, FishGoal goal, int64_t frame_budget, std::ostream& out);

    // True when the goal was reached; otherwise the reason is printed.
    bool play();
    // Plays the reel gauge of the fish on the line now, for a player that cast by itself (the
    // story's lesson); true when it was landed.
    bool land_hooked();

    const FishTally& tally() const { return tally_; }
    int64_t frames_played() const;

private:
    // Why the angler cannot go on.
    struct GiveUp : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    void frame();
    // Runs frames until `done` holds, at most `seconds` of them; whether it held.
    template <class Done>
    bool run_until(Done done, double seconds);
    void press_button(std::string_view handler, double timeout);
    void grab_stick(StickThumb& thumb);

    bool goal_reached() const;
    void leave_title();
    void walk_to_water();
    void walk(const std::vector<Vec2>& path);
    void enter_fishing_mode();
    const game::FishShadowController* wait_for_shadow(const CastReach& reach);
    bool aim_at(const game::FishShadowController& shadow, const CastReach& reach);
    bool cast();
    bool wait_for_bite();
    void play_gauge();
    void reel_in();
    void wait_until_float_home();
    void close_open_windows();
    // A picture of the moment into the --shots folder, once per moment.
    void snap(const std::string& moment);
    void snap_catch();
    bool any_window_open() const;

    std::string query_value(std::string_view name);
    Vec2 hero_position() const;
    bool hooked();
    int landed_count();
    std::string hooked_fish() const;

    GameSession& session_;
    FishingScene scene_;
    ShadowWatch shadows_;
    FishGoal goal_;
    int64_t frame_budget_;
    int64_t first_frame_;
    std::ostream& out_;
    StrikeTiming timing_;
    FishTally tally_;
    std::set<std::string> snapped_;
};

}  // namespace gb::app
