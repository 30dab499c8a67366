/*
 * Finds the scene's GameUiController by a fresh tree search at each call.
 */
#include "app/automation/field_lookup.h"

#include "app/game_session.h"
#include "game/field/game_ui_controller.h"

namespace gb::app {

game::GameUiController* field_controller(GameSession& session) {
    return find_in_scene<game::GameUiController>(session.engine());
}

}  // namespace gb::app
