#pragma once
// "gillbound [OPTIONS]": the playable game, in a window or headless, with a script or
// the built-in player at the wheel.
#include <ostream>
#include <span>
#include <string>

#include "app/game_platform.h"

namespace gb::app {

// Returns the exit status; UsageError for a bad command line, script or data.
int run_game(std::span<const std::string> args, const GamePlatform& platform, std::ostream& out,
             std::ostream& err);

}  // namespace gb::app
