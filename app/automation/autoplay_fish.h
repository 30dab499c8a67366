#pragma once
// The autoplay mode "fish": the built-in angler (autoplay_fish_angler.h) with its options,
// its frame budget and its summary.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace gb::app {

class GameSession;

// Its lines of --help.
inline constexpr std::string_view kFishModeUsage =
    "    fish [--catches N] [--casts N] [--shots DIR]\n"
    "                                            walk to the nearest water and fish until N fish are\n"
    "                                            landed (default 1) or N casts made; one line per\n"
    "                                            catch or loss, then a summary (with --casts, a table\n"
    "                                            per fish kind); --shots DIR keeps pictures of the\n"
    "                                            first catch (walking.png, aiming.png, gauge.png,\n"
    "                                            new-fish.png, catch.png, materials.png)\n";

// UsageError for an option the mode does not take.
void check_fish_options(std::span<const std::string> options);
// 0 when the goal was reached, 1 when it could not be.
int run_fish_autoplay(GameSession& session, std::span<const std::string> options, std::ostream& out);

}  // namespace gb::app
