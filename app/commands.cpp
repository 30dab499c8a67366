#include <array>

#include "app/command.h"

namespace gb::app {

std::span<const Command> commands() {
    // One row per subcommand, in the order --help lists them.
    static const std::array kCommands = {kSaveCommand, kTextCommand};
    return kCommands;
}

}  // namespace gb::app
