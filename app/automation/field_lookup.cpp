#include "app/automation/field_lookup.h"

#include "app/game_session.h"
#include "engine/engine.h"
#include "game/field/game_ui_controller.h"

namespace gb::app {

game::GameUiController* field_controller(GameSession& session) {
    for (const auto& root : session.engine().roots()) {
        if (auto* ui = root->get_component_in_children<game::GameUiController>(true)) return ui;
    }
    return nullptr;
}

}  // namespace gb::app
