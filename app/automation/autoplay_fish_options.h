#pragma once
// The options of the angler: `--catches N` (stop after N landed fish; 1 unless --casts is
// given) and `--casts N` (stop after N casts, for balance runs). With both it stops at
// whichever comes first.
#include <optional>
#include <span>
#include <string>

namespace gb::app {

struct FishGoal {
    std::optional<int> catches;
    std::optional<int> casts;
};

// UsageError for an option it does not take or a count that is not a whole number from 1 up.
FishGoal parse_fish_goal(std::span<const std::string> options);

}  // namespace gb::app
