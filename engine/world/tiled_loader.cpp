/*
 * Loads a map file into a TiledMap, or into a list of errors when anything is wrong.
 * load_tiled_map() fetches the bytes and supplies a reader for external tilesets;
 * parse_tiled_map() does the rest without opening files itself, so it can also run on text from
 * elsewhere. It parses the JSON, lets read_map() fill in header, tilesets and layers, and then has
 * check_cells() match placed tiles against the tilesets. All steps share one TiledProblems, and
 * the map is handed out only if that stays empty.
 */
#include "engine/world/tiled_loader.h"

#include <algorithm>
#include <fstream>

#include "engine/world/tiled_readers.h"

namespace gb {
namespace {

constexpr int kMaxReportedCells = 8;

void read_tilesets(const JsonFields& fields, TiledMap& map, const TilesetReader& read) {
    // Optional, because a map that places no tiles needs no tilesets; check_cells() reports tiles
    // placed without one.
    const Json* list = fields.array("tilesets", Need::Optional);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        if (auto tileset =
                read_tileset_entry((*list)[i], "tileset " + std::to_string(i), fields.problems(), read))
            map.tilesets.push_back(std::move(*tileset));
    }
    // TiledMap::tile_for() searches by bisection and needs this order, and so does the comparison
    // of neighbours below.
    std::sort(map.tilesets.begin(), map.tilesets.end(),
              [](const TiledTileset& a, const TiledTileset& b) { return a.first_gid < b.first_gid; });
    // In sorted order, comparing neighbours is enough. A set starting at 1 with 100 tiles covers
    // ids 1 to 100, so the next may start at 101 but not at 100.
    for (size_t i = 1; i < map.tilesets.size(); ++i) {
        const TiledTileset& before = map.tilesets[i - 1];
        if (before.first_gid + static_cast<uint32_t>(before.tile_count) > map.tilesets[i].first_gid)
            fields.problem("tilesets '" + before.name + "' and '" + map.tilesets[i].name +
                           "' share tile ids");
    }
}

// Every placed tile must be one the tilesets give a sprite.
void check_cells(const TiledMap& map, TiledProblems& problems) {
    // Both kinds of layer pass through the same code: an object layer is 0 x 0 and skips the cell
    // loops, and a tile layer has no objects.
    for (const TiledLayer& layer : map.layers) {
        int bad = 0;
        for (int row = 0; row < layer.height; ++row)
            for (int column = 0; column < layer.width; ++column) {
                const uint32_t cell = layer.cell(column, row);
                // An id of 0 is an empty cell and no problem, whatever its flip bits. For a tile
                // object further down, id 0 is a problem.
                if (tile_id_of(cell) == 0 || map.tile_for(cell)) continue;
                // Counts every bad cell but lists only the first eight; with 20 bad cells, the
                // summary below speaks of 12 more.
                if (++bad <= kMaxReportedCells)
                    problems.add("layer '" + layer.name + "', cell (" + std::to_string(column) + ", " +
                                     std::to_string(row) + ")",
                                 "tile id " + std::to_string(tile_id_of(cell)) + " is no tile with a sprite");
            }
        if (bad > kMaxReportedCells)
            problems.add("layer '" + layer.name + "'",
                         std::to_string(bad - kMaxReportedCells) + " more cells name no tile with a sprite");
        for (const TiledObject& object : layer.objects)
            if (object.shape == MapShape::Tile && !map.tile_for(object.tile))
                problems.add(
                    "layer '" + layer.name + "', object '" + object.name + "'",
                    "tile id " + std::to_string(tile_id_of(object.tile)) + " is no tile with a sprite");
    }
}

void read_map(const JsonFields& fields, TiledMap& map, const TilesetReader& read,
              std::vector<std::string>& warnings) {
    if (const auto type = fields.string("type", Need::Optional); type && *type != "map")
        fields.problem("is a '" + *type + "', not a map");
    if (const auto orientation = fields.string("orientation", Need::Required);
        orientation && *orientation != "orthogonal")
        fields.problem("is " + *orientation + "; only orthogonal maps are read");
    if (fields.boolean("infinite", Need::Optional).value_or(false))
        fields.problem("is an infinite map; only finite maps are read");
    const auto width = fields.integer("width", Need::Required, 1, kMaxMapSide);
    const auto height = fields.integer("height", Need::Required, 1, kMaxMapSide);
    const auto tile_width = fields.integer("tilewidth", Need::Required, 1, kMaxTileSize);
    const auto tile_height = fields.integer("tileheight", Need::Required, 1, kMaxTileSize);
    // The zeros only stand in for fields already reported as problems, so no map of size 0 is
    // handed out.
    map.width = width.value_or(0);
    map.height = height.value_or(0);
    map.tile_width = tile_width.value_or(0);
    map.tile_height = tile_height.value_or(0);
    map.properties = fields.properties();
    read_tilesets(fields, map, read);
    if (const Json* layers = fields.array("layers", Need::Required)) {
        LayerReading reading{fields.problems(), warnings, map.layers};
        read_layers(*layers, "", reading);
    }
}

}  // namespace

std::optional<std::string> read_editor_file(const std::filesystem::path& file) {
    std::error_code failure;
    // With an error_code, a missing file gives a failure to test instead of an exception.
    const auto size = std::filesystem::file_size(file, failure);
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (failure || size > kMaxMapFileBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    // A read shorter than the size asked for sets the fail state, so a file that shrank meanwhile
    // gives nothing instead of a tail of zero bytes.
    if (!in) return std::nullopt;
    return bytes;
}

MapLoadResult parse_tiled_map(std::string_view json, const std::string& file,
                              const TilesetReader& read_tileset) {
    MapLoadResult result;
    TiledProblems problems(file);
    const Json parsed = parse_editor_object(json, problems);
    if (!parsed.is_discarded()) {
        TiledMap map;
        map.file = file;
        read_map(JsonFields(parsed, "", problems), map, read_tileset, result.warnings);
        // Skipped after earlier problems: a tileset that failed to load would make each cell using
        // it look wrong too.
        if (!problems.any()) check_cells(map, problems);
        // Asked again because check_cells() may have added problems of its own.
        if (!problems.any()) result.map = std::move(map);
    }
    result.errors = problems.take();
    return result;
}

MapLoadResult load_tiled_map(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = read_editor_file(file);
    if (!bytes) {
        MapLoadResult result;
        // Shifting right by 20 turns bytes into MiB: 67108864 becomes 64.
        result.errors.push_back(file.string() + ": cannot be read (missing, unreadable or larger than " +
                                std::to_string(kMaxMapFileBytes >> 20) + " MiB)");
        return result;
    }
    const std::filesystem::path folder = file.parent_path();
    return parse_tiled_map(*bytes, file.string(),
                           [&folder](const std::string& source) -> std::optional<std::string> {
                               // Joining an absolute path to the folder would discard the folder,
                               // and an empty one would name the folder itself.
                               if (source.empty() || std::filesystem::path(source).is_absolute())
                                   return std::nullopt;
                               return read_editor_file(folder / source);
                           });
}

}  // namespace gb
