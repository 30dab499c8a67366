#pragma once
// The autoplay mode "goto": walks the hero to a thing the check button can act on, of a
// given kind, and stops once the button offers it; it presses nothing.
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
    "    goto KIND [--nth N]                     walk the hero on the current stage to the nearest\n"
    "                                            thing of check kind KIND (TALK, SHOP, INN, CHEST,\n"
    "                                            ...; with --nth the N-th nearest from 0) until the\n"
    "                                            check button offers it; presses nothing; exit 1 when\n"
    "                                            there is none or it cannot be reached (no doors yet)\n";

// UsageError for a kind that is no check kind or an option the mode does not take.
void check_goto_options(std::span<const std::string> options);
// Walks the hero to the `nth` nearest thing of check kind `kind` on his stage (0: the nearest)
// until the check button offers it, and says so on `out`; the reason when it could not.
Failure go_to_check(GameSession& session, game::EN_CHECK kind, int nth, std::ostream& out);
// 0 when the check button offers the thing, 1 when there is none or it could not be reached.
int run_goto_autoplay(GameSession& session, std::span<const std::string> options, std::ostream& out);

}  // namespace gb::app
