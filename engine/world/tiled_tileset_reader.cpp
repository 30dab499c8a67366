/*
 * Turns one entry of a map's tileset list into a TiledTileset, sending faults to the shared
 * TiledProblems. The entry carries the first global id and either a source name, whose bytes come
 * through the caller's reader and are parsed here, or the tileset's own fields. Both ways end in
 * the same body reader, which stores the sizes before it reads the tiles, because tile ids are
 * checked against the tile count. An empty result means the tileset cannot be used.
 */
#include <algorithm>
#include <string>

#include "engine/world/tiled_readers.h"

namespace gb {
namespace {

// The length test has to come first: with a shorter text the subtraction would wrap round and
// substr would throw.
bool ends_with(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Needs tileset.tile_count to be set already: a count of 4 accepts ids 0 to 3. A faulty entry is
// skipped and the rest are still read.
void read_tiles(const JsonFields& fields, TiledTileset& tileset) {
    const Json* list = fields.array("tiles", Need::Optional);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const std::string where = fields.where() + ", tile " + std::to_string(i);
        if (!entry.is_object()) {
            fields.problems().add(where, "should be an object, not " + json_kind(entry));
            continue;
        }
        const JsonFields tile_fields(entry, where, fields.problems());
        const auto id = tile_fields.integer("id", Need::Required, 0, tileset.tile_count - 1);
        TiledTile tile;
        tile.properties = tile_fields.properties();
        if (!id) continue;
        tile.id = *id;
        // An id that is already there is reported and the later entry dropped, so the earlier one
        // stands.
        if (tileset.tile(tile.id)) {
            tile_fields.problem("tile id " + std::to_string(tile.id) + " appears twice");
            continue;
        }
        tile.sprite = tile.properties.string_or("sprite", "");
        if (tile.sprite.empty()) continue;  // a tile with no picture cannot be placed; see the cell check
        tileset.tiles.push_back(std::move(tile));
    }
    // The file may list tiles in any order; from here on they run by rising id.
    std::sort(tileset.tiles.begin(), tileset.tiles.end(),
              [](const TiledTile& a, const TiledTile& b) { return a.id < b.id; });
}

// The fields of a tileset proper, whether embedded in the map or in a file of its own.
bool read_tileset_body(const JsonFields& fields, TiledTileset& tileset) {
    // A wrong type is reported but does not stop the reading, so further faults can show up in the
    // same pass.
    if (const auto type = fields.string("type", Need::Optional); type && *type != "tileset")
        fields.problem("is a '" + *type + "', not a tileset");
    tileset.name = fields.string("name", Need::Optional).value_or("");
    const auto width = fields.integer("tilewidth", Need::Required, 1, kMaxTileSize);
    const auto height = fields.integer("tileheight", Need::Required, 1, kMaxTileSize);
    const auto count = fields.integer("tilecount", Need::Required, 0, kMaxTilesetTiles);
    tileset.image = fields.string("image", Need::Optional).value_or("");
    tileset.columns = fields.integer("columns", Need::Optional, 0, kMaxTilesetTiles).value_or(0);
    tileset.properties = fields.properties();
    // Tested after the other fields are read, not one by one. On false the tileset is half filled
    // and the caller has to drop it.
    if (!width || !height || !count) return false;
    tileset.tile_width = *width;
    tileset.tile_height = *height;
    tileset.tile_count = *count;
    read_tiles(fields, tileset);
    return true;
}

std::optional<TiledTileset> read_external(const std::string& source, TiledProblems& problems,
                                          const TilesetReader& read) {
    // Decided by the name before anything is read, so an XML tileset gets advice of its own
    // instead of a complaint about bad JSON.
    if (ends_with(source, ".tsx")) {
        problems.add("tileset '" + source + "'", "is saved as XML; save it in the JSON format (.tsj)");
        return std::nullopt;
    }
    // An unset reader counts as a file that cannot be read.
    const std::optional<std::string> bytes = read ? read(source) : std::nullopt;
    if (!bytes) {
        problems.add("tileset '" + source + "'", "cannot be read");
        return std::nullopt;
    }
    // The false makes the parser hand back a discarded value on bad syntax instead of throwing.
    const Json parsed = Json::parse(*bytes, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        problems.add("tileset '" + source + "'", "is not a JSON object");
        return std::nullopt;
    }
    TiledTileset tileset;
    tileset.source = source;
    if (!read_tileset_body(JsonFields(parsed, "tileset '" + source + "'", problems), tileset))
        return std::nullopt;
    return tileset;
}

}  // namespace

std::optional<TiledTileset> read_tileset_entry(const Json& entry, const std::string& where,
                                               TiledProblems& problems, const TilesetReader& read) {
    if (!entry.is_object()) {
        problems.add(where, "should be an object, not " + json_kind(entry));
        return std::nullopt;
    }
    const JsonFields fields(entry, where, problems);
    const auto first_gid = fields.integer("firstgid", Need::Required, 1, static_cast<int>(kTileIdMask));
    const auto source = fields.string("source", Need::Optional);
    if (!first_gid) return std::nullopt;
    std::optional<TiledTileset> tileset;
    if (source) {
        tileset = read_external(*source, problems, read);
    } else {
        tileset.emplace();
        if (!read_tileset_body(fields, *tileset)) tileset.reset();
    }
    if (!tileset) return std::nullopt;
    // The first id belongs to the map's entry, not to the tileset, so it is filled in here for
    // embedded and external ones alike.
    tileset->first_gid = static_cast<uint32_t>(*first_gid);
    // The last id is first_gid + tile_count - 1 and may equal the mask. With first_gid at the mask
    // itself, a count of 1 passes and a count of 2 is refused. The sum is made in 64 bits so that
    // it cannot wrap.
    if (uint64_t{tileset->first_gid} + static_cast<uint64_t>(tileset->tile_count) >
        uint64_t{kTileIdMask} + 1) {
        fields.problem("its tile ids run past the largest tile id");
        return std::nullopt;
    }
    return tileset;
}

}  // namespace gb
