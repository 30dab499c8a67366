#pragma once
// The --help text: the game's options, each subcommand's lines, then the script commands,
// the queries, the keys and the autoplay modes.
#include <ostream>

namespace gb::app {

void print_usage(std::ostream& out);

}  // namespace gb::app
