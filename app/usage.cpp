#include "app/usage.h"

#include <algorithm>
#include <array>

#include "app/command.h"

namespace gb::app {
namespace {

constexpr std::string_view kGameUsage =
    "usage:\n"
    "  gillbound [OPTIONS]                       start the game in a window, in the \"Title\" scene *\n"
    "    --headless                              no window, no audio; every frame advances 0.02 s *\n"
    "    --script FILE                           run the commands of FILE *\n"
    "    --autoplay MODE [MODE OPTIONS]          let the built-in player play (fish, story) *\n"
    "    --seed N                                seed of every random draw *\n"
    "    --data-dir DIR                          where the save store and the settings live (default:\n"
    "                                            $XDG_DATA_HOME/gillbound or ~/.local/share/gillbound)\n"
    "    --content DIR                           where the game's data files are read from *\n"
    "    --scene Title|Game                      the first scene (default Title) *\n"
    "    --lang ja|en                            the device language the game sees *\n"
    "    --help, --version\n";

constexpr std::string_view kFooter =
    "* comes with the front end; not in this build yet.\n"
    "Put -- before an operand that starts with --.\n"
    "Exit status: 0 when everything held, 1 when an expectation failed (an absent key),\n"
    "2 for a usage or input error (one line on standard error).\n";

constexpr std::array<std::string_view, 8> kGameOptions = {
    "--headless", "--script", "--autoplay", "--seed", "--data-dir", "--content", "--scene", "--lang",
};

}  // namespace

void print_usage(std::ostream& out) {
    out << kGameUsage;
    for (const Command& command : commands())
        out << command.usage;
    out << kFooter;
}

bool is_game_option(std::string_view arg) {
    return std::find(kGameOptions.begin(), kGameOptions.end(), arg) != kGameOptions.end();
}

}  // namespace gb::app
