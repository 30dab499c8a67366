#pragma once
// The gillbound command line: the game, its automation options and the subcommands.
#include <ostream>
#include <string>
#include <vector>

#include "app/game_platform.h"

namespace gb::app {

// Runs the command line; returns the process exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
        const GamePlatform& platform = default_platform());

}  // namespace gb::app
