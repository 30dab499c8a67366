/*
 * Reads the world file, loads its maps with paths relative to that file's folder, and builds them
 * as object trees placed in one shared space. The first map is the anchor: the others are offset
 * against it, the camera looks for its start point in it, and without it nothing is returned. A
 * later map that fails to load is skipped and the loop goes on.
 */
#include "game/scenes/island_map.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/world/map_builder.h"
#include "engine/world/map_object_properties.h"
#include "engine/world/tiled_loader.h"
#include "engine/world/tiled_world.h"

namespace gb::game {
namespace {

// A map the scene needs and cannot use stops the scene: the first error names the file.
std::optional<gb::TiledMap> LoadStage(gb::Engine& engine, const std::filesystem::path& file) {
    gb::MapLoadResult loaded = gb::load_tiled_map(file);
    for (const std::string& warning : loaded.warnings)
        gb::log::warning(warning);
    for (const std::string& error : loaded.errors)
        gb::log::error(error);
    if (!loaded.ok() && !loaded.errors.empty()) engine.resources().report_unusable(loaded.errors.front());
    if (!loaded.ok()) return std::nullopt;
    return std::move(loaded.map);
}

gb::Object* BuildStage(gb::Engine& engine, const gb::TiledMap& map, gb::Vec2 origin) {
    const gb::MapBuildResult built = gb::build_map(engine, map);
    for (const std::string& problem : built.problems)
        gb::log::warning(problem);
    // A build may yield no root; then there is nothing to move, and the caller gets null.
    if (built.root) built.root->set_position({origin.x, origin.y, 0.0f});
    return built.root;
}

float PixelHeight(const gb::TiledMap& map) {
    return static_cast<float>(map.height * map.tile_height);
}

}  // namespace

gb::Object* BuildWorldMaps(gb::Engine& engine, std::string_view world_file, gb::Object& camera) {
    const std::filesystem::path world_path = engine.resources().content_dir() / world_file;
    const gb::WorldLoadResult world = gb::load_tiled_world(world_path);
    for (const std::string& error : world.errors)
        gb::log::error(error);
    if (!world.ok() && !world.errors.empty()) engine.resources().report_unusable(world.errors.front());
    if (!world.ok()) return nullptr;
    const std::optional<gb::TiledMap> first = LoadStage(engine, world_path.parent_path() / world.maps.front().file);
    if (!first) return nullptr;
    gb::Object* island = BuildStage(engine, *first, {});
    for (size_t i = 1; i < world.maps.size(); ++i) {
        const std::optional<gb::TiledMap> stage = LoadStage(engine, world_path.parent_path() / world.maps[i].file);
        if (!stage) continue;
        // Tiled measures y downwards from the top, so lining up bottom edges takes the pixel
        // heights of both this map and the first. A map of 50 rows with 16-pixel tiles counts as
        // 800.
        BuildStage(engine, *stage,
                   gb::world_origin_of(world.maps[i], PixelHeight(*stage), world.maps.front(),
                                       PixelHeight(*first), gb::kPixelsPerUnit));
    }
    if (!island) return nullptr;
    if (const gb::Object* start = island->find_descendant(PLAYER_START)) {
        const gb::Vec3 at = start->position();
        // Only x and y follow the start point; the camera keeps its own depth.
        camera.set_position({at.x, at.y, camera.position().z});
    } else {
        gb::log::warning(world.maps.front().file.string() + " has no " + std::string(PLAYER_START) +
                         "; the camera stays where it is");
    }
    return island;
}

std::vector<gb::Object*> MapRoots(const gb::Engine& engine) {
    std::vector<gb::Object*> maps;
    for (const std::shared_ptr<gb::Object>& root : engine.roots()) {
        // A root counts as a map when it carries MapObjectProperties, so other top-level objects
        // such as canvases are passed over.
        if (root->get_component<gb::MapObjectProperties>()) maps.push_back(root.get());
    }
    return maps;
}

}  // namespace gb::game
