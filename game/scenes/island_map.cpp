#include "game/scenes/island_map.h"

#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/world/map_builder.h"
#include "engine/world/tiled_loader.h"

namespace gb::game {

gb::Object* BuildIslandMap(gb::Engine& engine, std::string_view relative_path, gb::Object& camera) {
    const gb::MapLoadResult loaded = gb::load_tiled_map(engine.resources().content_dir() / relative_path);
    for (const std::string& warning : loaded.warnings)
        gb::log::warning(warning);
    if (!loaded.ok()) {
        for (const std::string& error : loaded.errors)
            gb::log::error(error);
        if (!loaded.errors.empty()) engine.resources().report_unusable(loaded.errors.front());
        return nullptr;
    }
    const gb::MapBuildResult built = gb::build_map(engine, *loaded.map);
    for (const std::string& problem : built.problems)
        gb::log::warning(problem);
    if (!built.root) return nullptr;
    if (const gb::Object* start = built.root->find_descendant(PLAYER_START)) {
        const gb::Vec3 at = start->position();
        camera.set_position({at.x, at.y, camera.position().z});
    } else {
        gb::log::warning(std::string(relative_path) + " has no " + std::string(PLAYER_START) +
                         "; the camera stays where it is");
    }
    return built.root;
}

}  // namespace gb::game
