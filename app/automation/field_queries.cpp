#include "app/automation/field_queries.h"

#include <string>

#include "app/automation/field_lookup.h"
#include "app/automation/query_registry.h"
#include "app/game_session.h"
#include "app/save_value_text.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"

namespace gb::app {
namespace {

using game::GameUiController;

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

// The hero's world position; empty outside the game scene.
std::string player_axis(GameSession& session, int axis) {
    const GameUiController* ui = field_controller(session);
    if (!ui || !ui->m_Player) return {};
    const Vec3 at = ui->m_Player->object().position();
    return float_text(axis == 0 ? at.x : at.y);
}

}  // namespace

void add_field_queries(QueryRegistry& r) {
    r.add("gold", "the gold the field controller holds (empty outside the game scene)", gold);
    r.add("island", "the island last entered, by EN_ISLANDNUM name (FIRSTISLAND ...)", island);
    r.add("player.mode", "the hero's mode: MOVE, SHIP or FISH", player_mode);
    r.add("player.x", "the hero's world x", [](GameSession& s) { return player_axis(s, 0); });
    r.add("player.y", "the hero's world y", [](GameSession& s) { return player_axis(s, 1); });
}

}  // namespace gb::app
