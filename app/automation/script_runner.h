#pragma once
// Runs a script's commands one after the other against a running game.
#include <ostream>

#include "app/automation/script.h"

namespace gb::app {

class GameSession;

// 0 when every command held; 1 at the first that failed (told on `err`, naming its line
// and the value found); ScriptError for a command that could not be carried out at all
// (a file that cannot be written, a screenshot without a renderer).
int run_script(const Script& script, GameSession& session, std::ostream& out, std::ostream& err);

}  // namespace gb::app
