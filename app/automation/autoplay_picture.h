#pragma once
// A built-in player's picture of a moment, kept in the folder its --shots option names.
#include <ostream>
#include <string>

namespace gb::app {

class GameSession;

// Writes FOLDER/MOMENT.png (the folder made if missing) and prints `picture: FILE`, or
// `no picture of MOMENT: REASON`; the play goes on either way.
void take_picture(GameSession& session, const std::string& folder, const std::string& moment, std::ostream& out);

}  // namespace gb::app
