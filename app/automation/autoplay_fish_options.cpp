/*
 * Turns the angler's command words into a FishGoal, or throws UsageError with the reason. Options
 * are read left to right, each taking the word after it as its value, so a repeated option keeps
 * its last one. check_fish_options runs the parse for its exceptions alone, and run_fish_autoplay
 * runs it again for the goal.
 */
#include "app/automation/autoplay_fish_options.h"

#include <charconv>
#include <limits>

#include "app/usage_error.h"

namespace gb::app {
namespace {

constexpr int kMaxCount = 1000000;

int count(const std::string& option, const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must reach the end of the text, or "12x" would pass as 12; a number too large for
    // int comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > kMaxCount)
        throw UsageError("autoplay fish: " + option + " takes a whole number from 1 to " +
                         std::to_string(kMaxCount) + ", not " + in_quotes(text));
    return value;
}

}  // namespace

FishGoal parse_fish_goal(std::span<const std::string> options) {
    FishGoal goal;
    for (size_t i = 0; i < options.size(); ++i) {
        const std::string& option = options[i];
        if (option == "--shots") {
            if (i + 1 >= options.size() || options[i + 1].empty())
                throw UsageError("autoplay fish: --shots needs a folder");
            goal.shots = options[++i];
            continue;
        }
        std::optional<int>* target = option == "--catches" ? &goal.catches
                                     : option == "--casts" ? &goal.casts
                                                           : nullptr;
        if (!target)
            throw UsageError("autoplay fish: unknown option " + in_quotes(option) +
                             " (it takes --catches N, --casts N and --shots DIR)");
        if (i + 1 >= options.size()) throw UsageError("autoplay fish: " + option + " needs a number");
        *target = count(option, options[++i]);
    }
    // --casts alone leaves catches unset, so landed fish do not end such a run.
    if (!goal.catches && !goal.casts) goal.catches = 1;
    return goal;
}

}  // namespace gb::app
