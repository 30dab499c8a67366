/*
 * Turns the story mode's command-line options into a goal, runs a StoryPlayer towards it and maps
 * the result to an exit status. Checking and running share one parser, so both reject the same
 * options with a UsageError.
 */
#include "app/automation/autoplay_story.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "app/automation/autoplay_story_player.h"
#include "app/automation/story_chapters.h"
#include "app/exit_status.h"
#include "app/game_session.h"
#include "app/usage_error.h"
#include "game/foundation/enum_names.h"

namespace gb::app {
namespace {

// Without a chapter the player has no end point of its own; without a folder it takes no pictures.
struct StoryGoal {
    std::optional<game::EN_CP_NUM> last;
    std::optional<std::string> shots;
};

constexpr const char* kOptions = " (it takes --to CHAPTER and --shots DIR)";
constexpr const char* kChapters = " (CP1 to CP6, or a part of one: CP2_1, CP3_2, ...)";

// A whole chapter (CP2) stands for its last part; a part (CP2_1) for itself.
std::optional<game::EN_CP_NUM> last_part_named(const std::string& name) {
    // Only the digit's form is tested here: CP2 asks for the last part of chapter 2, while CP2_1
    // is too long and goes to the enum lookup.
    if (name.size() == 3 && name.starts_with("CP") && name[2] >= '1' && name[2] <= '9')
        return last_part_of(name[2] - '0');
    const auto part = game::ValueOf<game::EN_CP_NUM>(name);
    if (!part || *part == game::EN_CP_NUM::NONE || *part == game::EN_CP_NUM::NONESTORY) return std::nullopt;
    return part;
}

StoryGoal parse_story_goal(std::span<const std::string> options) {
    StoryGoal goal;
    // Options come in pairs, so the step is two; a repeated option replaces the earlier value.
    for (size_t i = 0; i < options.size(); i += 2) {
        const std::string& option = options[i];
        if (option != "--to" && option != "--shots")
            throw UsageError("autoplay story: unknown option " + in_quotes(option) + kOptions);
        if (i + 1 >= options.size())
            throw UsageError(
                "autoplay story: " + option +
                (option == "--to" ? " needs a chapter" + std::string(kChapters) : " needs a folder"));
        const std::string& value = options[i + 1];
        if (option == "--shots") {
            goal.shots = value;
            continue;
        }
        goal.last = last_part_named(value);
        if (!goal.last)
            throw UsageError("autoplay story: " + in_quotes(value) + " is no chapter" + kChapters);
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
    // The summary is printed whether or not the goal was reached, since play() turns giving up
    // into false.
    const bool reached = player.play();
    player.print_summary();
    return reached ? kExitOk : kExitFailed;
}

}  // namespace gb::app
