#pragma once
// The game scene's field controller, for the queries and the snapshot; null elsewhere.
namespace gb::game {
class GameUiController;
}

namespace gb::app {

class GameSession;
game::GameUiController* field_controller(GameSession& session);

}  // namespace gb::app
