#pragma once
// The queries and the snapshot part the story engine answers: its chapter, part and step,
// the last finished chapter and the speech bubble's line.
#include <nlohmann/json.hpp>

namespace gb::app {

class GameSession;
class QueryRegistry;

void add_story_queries(QueryRegistry& registry);
// Null outside the game scene.
nlohmann::json story_snapshot(GameSession& session);

}  // namespace gb::app
