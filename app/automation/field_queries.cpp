#include "app/automation/field_queries.h"

#include <string>

#include "app/automation/query_registry.h"
#include "app/game_session.h"
#include "engine/engine.h"
#include "game/field/game_ui_controller.h"

namespace gb::app {
namespace {

using game::GameUiController;

GameUiController* field_controller(GameSession& session) {
    for (const auto& root : session.engine().roots()) {
        if (auto* ui = root->get_component_in_children<GameUiController>(true)) return ui;
    }
    return nullptr;
}

// Empty outside the game scene.
std::string gold(GameSession& session) {
    const GameUiController* ui = field_controller(session);
    return ui ? std::to_string(ui->PUB_GetGold()) : std::string();
}

std::string island(GameSession& session) {
    GameUiController* ui = field_controller(session);
    return ui ? std::string(game::NameOf(ui->PUB_GetKEY_STORY_OLDMAP())) : std::string();
}

// The mode the field controller put the hero in.
std::string player_mode(GameSession& session) {
    const GameUiController* ui = field_controller(session);
    return ui ? std::string(game::NameOf(ui->PUB_GetPlayerMode())) : std::string();
}

}  // namespace

void add_field_queries(QueryRegistry& r) {
    r.add("gold", "the gold the field controller holds (empty outside the game scene)", gold);
    r.add("island", "the island last entered, by EN_ISLANDNUM name (FIRSTISLAND ...)", island);
    r.add("player.mode", "the hero's mode: MOVE, SHIP or FISH", player_mode);
}

}  // namespace gb::app
