#include "app/automation/autoplay_story.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "app/automation/autoplay_story_player.h"
#include "app/exit_status.h"
#include "app/game_session.h"
#include "app/usage_error.h"
#include "game/foundation/enum_names.h"

namespace gb::app {
namespace {

struct StoryGoal {
    std::optional<game::EN_CP_NUM> last;
    std::optional<std::string> shots;
};

constexpr const char* kOptions = " (it takes --to CHAPTER and --shots DIR)";

StoryGoal parse_story_goal(std::span<const std::string> options) {
    StoryGoal goal;
    for (size_t i = 0; i < options.size(); i += 2) {
        const std::string& option = options[i];
        if (option != "--to" && option != "--shots")
            throw UsageError("autoplay story: unknown option " + in_quotes(option) + kOptions);
        if (i + 1 >= options.size())
            throw UsageError("autoplay story: " + option + (option == "--to" ? " needs a chapter (CP1, CP2_1, ...)"
                                                                             : " needs a folder"));
        const std::string& value = options[i + 1];
        if (option == "--shots") {
            goal.shots = value;
            continue;
        }
        const auto chapter = game::ValueOf<game::EN_CP_NUM>(value);
        if (!chapter || *chapter == game::EN_CP_NUM::NONE || *chapter == game::EN_CP_NUM::NONESTORY)
            throw UsageError("autoplay story: " + in_quotes(value) + " is no chapter (CP1, CP2_1, ...)");
        goal.last = chapter;
    }
    return goal;
}

}  // namespace

void check_story_options(std::span<const std::string> options) {
    parse_story_goal(options);
}

int run_story_autoplay(GameSession& session, std::span<const std::string> options, std::ostream& out) {
    StoryGoal goal = parse_story_goal(options);
    StoryPlayer player(session, goal.last, std::move(goal.shots), out);
    const bool reached = player.play();
    player.print_summary();
    return reached ? kExitOk : kExitFailed;
}

}  // namespace gb::app
