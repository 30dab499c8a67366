/*
 * Writes the whole --help text to a stream. Fixed prose sits in three string constants, while the
 * subcommands, queries, keys and autoplay modes are read from their own tables on each call, so an
 * entry added to one of those shows up without an edit here. print_usage sets the order, and the
 * pieces depend on it, because each is written straight after the one before with no separator.
 */
#include "app/usage.h"

#include "app/automation/autoplay.h"
#include "app/automation/query_registry.h"
#include "app/command.h"
#include "engine/input/keyboard.h"

namespace gb::app {
namespace {

// Written by hand, so a change to the game's options needs its line changed here too. The
// descriptions start in the same column as those of the save and text commands, whose lines follow
// directly.
constexpr std::string_view kGameUsage =
    "usage:\n"
    "  gillbound [OPTIONS]                       start the game in a window, in the \"Title\" scene\n"
    "    --headless                              no window, no audio; every frame advances 0.02 s\n"
    "    --script FILE                           run the commands of FILE (below); with --headless,\n"
    "                                            exit when it ends\n"
    "    --autoplay MODE [MODE OPTIONS]          let the built-in player play; with --headless, exit\n"
    "                                            when it is done\n"
    "    --seed N                                seed of every random draw (default: from the clock;\n"
    "                                            printed at start)\n"
    "    --data-dir DIR                          where the save store and the settings live (default:\n"
    "                                            $XDG_DATA_HOME/gillbound or ~/.local/share/gillbound)\n"
    "    --content DIR                           where the game's data files are read from\n"
    "    --scene Title|Game                      the first scene (default Title)\n"
    "    --lang ja|en                            the device language the game sees (default: from\n"
    "                                            the environment)\n"
    "    --fullscreen                            start the window full screen (F11 switches)\n"
    "    --stats                                 print the time to the first frame, then draw calls\n"
    "                                            and frame times once a second\n"
    "    --help, --version\n";

// Ends with the "Queries:" heading, so the query help must be the next thing written.
constexpr std::string_view kScriptUsage =
    "Script commands (one a line; # comments; \"double quotes\" for blanks; times in game seconds;\n"
    "canvas points in the 1080 x 1920 portrait reference, origin at the bottom left):\n"
    "    wait S | press HANDLER [TIMEOUT] | press-text TEXT [TIMEOUT] | call HANDLER [N] | tap X Y\n"
    "    stick DX DY S | key NAME [S] | until QUERY OP VALUE [TIMEOUT] | expect QUERY OP VALUE\n"
    "    save-set KEY KIND VALUE | dump [FILE] | screenshot FILE | autoplay MODE [MODE OPTIONS]\n"
    "  press-text presses the one button whose own caption reads TEXT exactly, as shown\n"
    "  OP: == != < <= > >= contains (two numbers compare as numbers)\n"
    "Queries:\n";

// The exit statuses are spelled out as digits, so a change to the exit status constants has to be
// repeated here.
constexpr std::string_view kFooter =
    "Put -- before an operand that starts with --.\n"
    "Exit status: 0 when everything held, 1 when an expectation failed (an absent key, a script\n"
    "check) or the game logged an error, 2 for a usage, script or input error, or content the\n"
    "scene needs that cannot be used (one line on standard error naming the file and the problem).\n";

void print_keys(std::ostream& out) {
    out << "Keys (key NAME):";
    // Casts each number from 0 to kKeyCount - 1 to a Key, so the enumerators must run from 0
    // without gaps for every key to be listed.
    for (size_t i = 0; i < kKeyCount; ++i)
        out << " " << key_name(static_cast<Key>(i));
    // The leading line break closes the key list, which the loop leaves open.
    out << "\n  F11 switches full screen; F12 writes a screenshot into DATA-DIR/screenshots\n";
}

void print_autoplay_modes(std::ostream& out) {
    out << "Autoplay modes:";
    // With no modes the heading line itself says so and the loop below prints nothing. Otherwise
    // the heading stands alone and each mode's usage follows as it is, bringing its own line
    // breaks.
    if (autoplay_modes().empty()) out << " none in this build yet";
    out << "\n";
    for (const AutoplayMode& mode : autoplay_modes())
        out << mode.usage;
}

}  // namespace

void print_usage(std::ostream& out) {
    out << kGameUsage;
    // Commands print in the order of the table, each text with its own indent and final line
    // break.
    for (const Command& command : commands())
        out << command.usage;
    out << kScriptUsage;
    queries().print_help(out);
    print_keys(out);
    print_autoplay_modes(out);
    out << kFooter;
}

}  // namespace gb::app
