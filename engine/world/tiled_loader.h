#pragma once
// Reads maps saved by the map editor in its JSON format (.tmj or .json): orthogonal, finite maps
// with tile layers (CSV as an array of ids, or Base64, plain or zlib- or gzip-compressed),
// object layers (rectangles, ellipses, points, polygons, polylines, tile objects), group layers
// (flattened), custom properties, and tilesets embedded or in their own JSON file (.tsj). Each
// tile names its sprite in a "sprite" property.
//
// A file with any problem gives no map, only the list of problems, each naming the file and the
// place; nothing in a file, however broken, makes the reader throw or read out of bounds.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/tiled_map.h"

namespace gb {

struct MapLoadResult {
    std::optional<TiledMap> map;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;  // things read past, such as image layers
    bool ok() const { return map.has_value(); }
};

// Hands out the bytes of an external tileset named relative to the map; nothing when unreadable.
using TilesetReader = std::function<std::optional<std::string>(const std::string& source)>;

// Limits that keep a hostile file from asking for unbounded memory.
inline constexpr int kMaxMapSide = 4096;
inline constexpr int kMaxMapCells = 1 << 22;
inline constexpr int kMaxTileSize = 1024;
inline constexpr int kMaxTilesetTiles = 1 << 20;
inline constexpr size_t kMaxMapFileBytes = size_t{64} << 20;

// The bytes of one of the editor's files; nothing when missing, unreadable or past kMaxMapFileBytes.
std::optional<std::string> read_editor_file(const std::filesystem::path& file);

MapLoadResult parse_tiled_map(std::string_view json, const std::string& file,
                              const TilesetReader& read_tileset);

// Reads the file and its external tilesets (relative to the file's folder).
MapLoadResult load_tiled_map(const std::filesystem::path& file);

}  // namespace gb
