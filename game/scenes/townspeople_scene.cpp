/*
 * Builds the townspeople, logs a warning for each problem the builder reports, and hands the
 * people that were built the field controller and the message manager. Problems do not stop the
 * wiring.
 */
#include "game/scenes/townspeople_scene.h"

#include "engine/core/log.h"
#include "game/world/pepole_controller.h"
#include "game/world/townspeople_builder.h"

namespace gb::game {

void PlaceTownspeople(gb::Engine& engine, gb::Object& island, GameUiController& ui, MessageManager* message) {
    const Townspeople built = BuildTownspeople(engine, island);
    for (const std::string& problem : built.problems)
        gb::log::warning(problem);
    for (PepoleController* person : built.people) {
        person->m_GameUiController = &ui;
        person->m_MesMng = message;
    }
}

}  // namespace gb::game
