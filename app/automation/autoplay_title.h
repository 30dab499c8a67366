#pragma once
// The built-in players' way from the title to the field, as a player on a new save goes: the
// character maker opens first (the look it offers will do), then the start button takes the
// hero to the island.
#include <optional>
#include <ostream>
#include <string>

namespace gb::app {

class GameSession;

// Nothing once the game scene is up (at once when it already is); otherwise why not.
std::optional<std::string> leave_title(GameSession& session, std::ostream& out);

}  // namespace gb::app
