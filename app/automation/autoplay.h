#pragma once
// The built-in players, by mode name ("gillbound --autoplay MODE", the script command
// `autoplay MODE`). Each mode is a row of the table in autoplay.cpp; it plays until it is
// done, prints one line per notable event and a summary, and returns an exit status.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace gb::app {

class GameSession;

struct AutoplayMode {
    std::string_view name;
    std::string_view usage;  // its lines of --help
    // UsageError for options it does not take, so they are refused before the game starts.
    void (*check)(std::span<const std::string> options);
    // Gets the checked options; 0 when it reached its goal, 1 when it could not.
    int (*run)(GameSession& session, std::span<const std::string> options, std::ostream& out);
};

std::span<const AutoplayMode> autoplay_modes();
const AutoplayMode* find_autoplay_mode(std::string_view name);
// The mode of that name with its options checked; UsageError for an unknown mode or a bad option.
const AutoplayMode& checked_autoplay_mode(std::string_view name, std::span<const std::string> options);
// The message for a mode that is not in this build, naming those that are.
std::string unknown_autoplay_mode(std::string_view name);

}  // namespace gb::app
