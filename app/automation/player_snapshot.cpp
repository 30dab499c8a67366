/*
 * Gathers the player's mode, gold, equipment and position into one JSON object for the state
 * snapshot. The UI controller of the field decides whether there is an object at all, and the hero
 * reached through it adds the position.
 */
#include "app/automation/player_snapshot.h"

#include "app/automation/field_lookup.h"
#include "app/save_value_text.h"
#include "engine/core/object.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/enum_names.h"

namespace gb::app {

nlohmann::json player_snapshot(GameSession& session) {
    const game::GameUiController* ui = field_controller(session);
    if (!ui) return nullptr;
    nlohmann::json player = {
        {"mode", game::NameOf(ui->PUB_GetPlayerMode())},
        {"gold", ui->PUB_GetGold()},
        {"rod", ui->PUB_Get_Rod()},
        {"knife", ui->PUB_Get_Nife()},
        {"dress", ui->PUB_Get_Dress()},
        {"food", ui->PUB_Get_Food()},
        {"ship", ui->PUB_GetShipKey()},
    };
    // Without a hero the object has no "x" and "y" keys, so readers must allow for their absence.
    if (const game::MainPlayerController* hero = ui->m_Player) {
        const Vec3 at = hero->object().position();
        player["x"] = float_as_shown(at.x);
        player["y"] = float_as_shown(at.y);
    }
    return player;
}

}  // namespace gb::app
