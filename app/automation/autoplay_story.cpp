#include "app/automation/autoplay_story.h"

#include <cstdio>
#include <optional>

#include "app/automation/autoplay_story_player.h"
#include "app/exit_status.h"
#include "app/game_session.h"
#include "app/usage_error.h"
#include "game/foundation/enum_names.h"

namespace gb::app {
namespace {

std::optional<game::EN_CP_NUM> parse_story_goal(std::span<const std::string> options) {
    if (options.empty()) return std::nullopt;
    if (options[0] != "--to")
        throw UsageError("autoplay story: unknown option " + in_quotes(options[0]) + " (it takes --to CHAPTER)");
    if (options.size() < 2) throw UsageError("autoplay story: --to needs a chapter (CP1, CP2_1, ...)");
    const auto chapter = game::ValueOf<game::EN_CP_NUM>(options[1]);
    if (!chapter || *chapter == game::EN_CP_NUM::NONE || *chapter == game::EN_CP_NUM::NONESTORY)
        throw UsageError("autoplay story: " + in_quotes(options[1]) + " is no chapter (CP1, CP2_1, ...)");
    if (options.size() > 2)
        throw UsageError("autoplay story: unknown option " + in_quotes(options[2]) + " (it takes --to CHAPTER)");
    return chapter;
}

}  // namespace

void check_story_options(std::span<const std::string> options) {
    parse_story_goal(options);
}

int run_story_autoplay(GameSession& session, std::span<const std::string> options, std::ostream& out) {
    StoryPlayer player(session, parse_story_goal(options), out);
    const bool reached = player.play();
    player.print_summary();
    return reached ? kExitOk : kExitFailed;
}

}  // namespace gb::app
