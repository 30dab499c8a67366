#pragma once
// The hero's part of the state snapshot: where it stands, its mode and what it has equipped;
// null outside the game scene.
#include <nlohmann/json.hpp>

namespace gb::app {

class GameSession;
nlohmann::json player_snapshot(GameSession& session);

}  // namespace gb::app
