#pragma once
// Reads a world file of the map editor (.world): the maps of one world space, each at its own
// offset. Offsets are the editor's pixels of each map's top-left corner, y down.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace gb {

struct WorldMapEntry {
    std::filesystem::path file;  // beside the world file, or below it
    Vec2 offset;                 // pixels, y down
};

struct WorldLoadResult {
    std::vector<WorldMapEntry> maps;  // in the file's order
    std::vector<std::string> errors;  // each names the file and the entry
    bool ok() const { return errors.empty(); }
};

WorldLoadResult parse_tiled_world(std::string_view json, const std::filesystem::path& file);
WorldLoadResult load_tiled_world(const std::filesystem::path& file);

// Where a map's bottom-left corner lies in the game's world units (y up, 16 pixels each),
// with the first map's bottom-left corner at the origin: `height` is the map's own height in
// pixels.
Vec2 world_origin_of(const WorldMapEntry& map, float height, const WorldMapEntry& first, float first_height,
                     float pixels_per_unit);

}  // namespace gb
