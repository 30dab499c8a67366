#pragma once
// The autoplay mode "goto": walks the hero to a thing the check button can act on, of a
// given kind, and stops once the button offers it, or onto a stage by name; it goes through
// doors and sea warps, by the own ship and by the captain's ferry; it presses nothing but the
// ride button and the captain's answers on the way.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "app/automation/input_actions.h"
#include "game/foundation/common_enums.h"

namespace gb::app {

class GameSession;

// Its lines of --help.
inline constexpr std::string_view kGotoModeUsage =
    "    goto KIND [--nth N]                     walk the hero to the nearest thing of check kind\n"
    "                                            KIND (TALK, SHOP, INN, CHEST, ...; with --nth the\n"
    "                                            N-th nearest from 0) until the check button offers\n"
    "                                            it, through doors, by the own ship or the\n"
    "                                            captain's ferry when it is on another stage;\n"
    "                                            presses nothing; exit 1 when none can be reached\n"
    "    goto STAGE NAME                         walk (and sail) the hero onto the stage or\n"
    "                                            interior of that map name\n";

// UsageError for a kind that is no check kind or an option the mode does not take.
void check_goto_options(std::span<const std::string> options);
// Walks the hero to the `nth` nearest thing of check kind `kind` (0: the nearest; on his own
// stage first, then behind doors and across the sea) until the check button offers it, and
// says so on `out`; the reason when it could not.
Failure go_to_check(GameSession& session, game::EN_CHECK kind, int nth, std::ostream& out);
// 0 when the check button offers the thing, 1 when there is none or it could not be reached.
int run_goto_autoplay(GameSession& session, std::span<const std::string> options, std::ostream& out);

}  // namespace gb::app
