#pragma once
// A subcommand of the command line ("gillbound save ...", "gillbound text ...").
// Each lives in its own file and has one row in the table of commands.cpp.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace gb::app {

struct Command {
    std::string_view name;
    // Its lines of the --help text.
    std::string_view usage;
    // Gets the arguments after the subcommand's name; returns the exit status.
    int (*run)(std::span<const std::string> args, std::ostream& out, std::ostream& err);
};

std::span<const Command> commands();

// The rows of the table, defined beside their commands.
extern const Command kSaveCommand;
extern const Command kTextCommand;

}  // namespace gb::app
