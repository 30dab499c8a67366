#include "app/automation/autoplay_fish.h"

#include "app/automation/autoplay_fish_angler.h"
#include "app/automation/autoplay_fish_options.h"
#include "app/exit_status.h"
#include "app/game_session.h"

namespace gb::app {
namespace {

// Game time the angler may take: generous, so only a game where fishing cannot go on runs
// out of it (a catch or a cast takes well under a minute).
constexpr double kBudgetBase = 120.0;
constexpr double kBudgetPerCatch = 600.0;
constexpr double kBudgetPerCast = 60.0;

int64_t frame_budget(const FishGoal& goal) {
    const double seconds =
        kBudgetBase + kBudgetPerCatch * goal.catches.value_or(0) + kBudgetPerCast * goal.casts.value_or(0);
    return frames_in(seconds);
}

}  // namespace

void check_fish_options(std::span<const std::string> options) {
    parse_fish_goal(options);
}

int run_fish_autoplay(GameSession& session, std::span<const std::string> options, std::ostream& out) {
    const FishGoal goal = parse_fish_goal(options);
    FishAngler angler(session, goal, frame_budget(goal), out);
    const bool reached = angler.play();
    const double seconds = static_cast<double>(angler.frames_played()) / static_cast<double>(frames_in(1.0));
    angler.tally().print_summary(out, seconds);
    if (goal.casts) angler.tally().print_table(out);
    return reached ? kExitOk : kExitFailed;
}

}  // namespace gb::app
