#pragma once
// The options of the angler: `--catches N` (stop after N landed fish; 1 unless --casts is
// given) and `--casts N` (stop after N casts, for balance runs). With both it stops at
// whichever comes first. `--shots DIR` writes a picture of each moment of the first catch
// (walking, aiming, the gauge, the new-fish notice, the result, its materials) into DIR.
#include <optional>
#include <span>
#include <string>

namespace gb::app {

struct FishGoal {
    std::optional<int> catches;
    std::optional<int> casts;
    std::optional<std::string> shots;
};

// UsageError for an option it does not take or a count that is not a whole number from 1 up.
FishGoal parse_fish_goal(std::span<const std::string> options);

}  // namespace gb::app
