#pragma once
// The --help text: the game's options, then each subcommand's lines.
#include <ostream>
#include <string_view>

namespace gb::app {

void print_usage(std::ostream& out);

// True for the options of the playable game ("--headless", "--seed", ...).
bool is_game_option(std::string_view arg);

}  // namespace gb::app
