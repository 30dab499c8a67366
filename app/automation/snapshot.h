#pragma once
// The state of a running game as one JSON object, for `dump`. The same script with the
// same seed gives the same snapshot, byte for byte: nothing in it comes from the machine.
#include <nlohmann/json.hpp>

namespace gb::app {

class GameSession;

nlohmann::json snapshot(GameSession& session);

}  // namespace gb::app
