/*
 * Puts the field sensors on each stage map and logs what could not be set up. One set of links,
 * holding the lock pad built here, serves all the maps, so the controller's safe area and load
 * manager have to be set beforehand.
 */
#include "game/scenes/field_sensors_scene.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "game/field/game_ui_controller.h"
#include "game/scenes/island_map.h"
#include "game/scenes/lock_pad_scene.h"
#include "game/world/field_sensor_builder.h"

namespace gb::game {

void BuildFieldSensors(gb::Engine& engine, const SceneLayout& layout, gb::Object& hud, GameUiController& ui,
                       MainPlayerController& hero, StageNameView& banner, AudioManager& audio,
                       FieldMessages* messages) {
    ui.m_CamBlock = &engine.create_object("CamBlock", ui.m_SafeArea);
    // The load manager's pointer is read here once, so setting it on the controller later would
    // not reach these links. `messages` is passed on as it is, null included.
    const FieldSensorLinks links{.ui = &ui,
                                 .hero = &hero,
                                 .load = ui.m_LoadManager,
                                 .banner = &banner,
                                 .audio = &audio,
                                 .messages = messages,
                                 .lock = &BuildLockPad(engine, layout, hud)};
    // Every stage map is a root object of its own; the list is a copy, the builder adds objects.
    for (gb::Object* stage : MapRoots(engine)) {
        for (const std::string& problem : AttachFieldSensors(engine, *stage, links).problems)
            gb::log::warning(problem);
    }
}

}  // namespace gb::game
