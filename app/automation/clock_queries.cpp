/*
 * Registers two queries that answer an integer field of the scene's DispChangeManager as decimal
 * text. Both go through one helper that takes the field as a member pointer and looks the
 * component up again at each query, so no pointer is kept across a scene change.
 */
#include "app/automation/clock_queries.h"

#include <string>

#include "app/automation/field_lookup.h"
#include "app/automation/query_registry.h"
#include "app/game_session.h"
#include "game/world/disp_change_manager.h"

namespace gb::app {
namespace {

// Empty outside the game scene.
std::string clock_value(GameSession& session, int game::DispChangeManager::*field) {
    const auto* clock = find_in_scene<game::DispChangeManager>(session.engine());
    return clock ? std::to_string(clock->*field) : std::string();
}

}  // namespace

void add_clock_queries(QueryRegistry& r) {
    r.add("clock.hour", "the game clock's hour, 0 to 23 (empty outside the game scene)",
          [](GameSession& s) { return clock_value(s, &game::DispChangeManager::m_GameTime); });
    r.add("clock.tenmin", "the game clock's tens of minutes, 0 to 5",
          [](GameSession& s) { return clock_value(s, &game::DispChangeManager::m_GameTime_min); });
}

}  // namespace gb::app
