#pragma once
// The parts of the map reader, one per kind of entry in the file.
#include <optional>
#include <vector>

#include "engine/world/tiled_json.h"
#include "engine/world/tiled_loader.h"
#include "engine/world/tiled_map.h"

namespace gb {

// One entry of the map's "tilesets": embedded, or a "source" file read through `read`.
std::optional<TiledTileset> read_tileset_entry(const Json& entry, const std::string& where,
                                               TiledProblems& problems, const TilesetReader& read);

struct LayerReading {
    TiledProblems& problems;
    std::vector<std::string>& warnings;
    std::vector<TiledLayer>& out;
};

// The entries of a "layers" array, groups flattened into `reading.out` in drawing order.
void read_layers(const Json& list, const std::string& where, LayerReading& reading);

}  // namespace gb
