/*
 * Looks up tiles, layers and objects in a loaded map. Tile lookups bisect, so tilesets must be
 * sorted by first_gid and tiles by id; names are searched in order and the first match wins. The
 * returned pointers lead into the map's vectors.
 */
#include "engine/world/tiled_map.h"

#include <algorithm>

namespace gb {

const TiledTile* TiledTileset::tile(int local_id) const {
    auto it = std::lower_bound(tiles.begin(), tiles.end(), local_id,
                               [](const TiledTile& tile, int id) { return tile.id < id; });
    // lower_bound() may stop at a later id: among 0, 4 and 9, asking for 5 lands on 9, hence the
    // comparison.
    return it != tiles.end() && it->id == local_id ? &*it : nullptr;
}

const TiledTile* TiledMap::tile_for(uint32_t cell) const {
    const uint32_t id = tile_id_of(cell);
    if (id == 0) return nullptr;
    // The tileset with the greatest first id not above this one holds it.
    auto after =
        std::upper_bound(tilesets.begin(), tilesets.end(), id,
                         [](uint32_t wanted, const TiledTileset& set) { return wanted < set.first_gid; });
    if (after == tilesets.begin()) return nullptr;
    const TiledTileset& set = *std::prev(after);
    // With sets starting at 1 and 101, id 105 becomes local id 4 of the second.
    const uint32_t local = id - set.first_gid;
    if (local >= static_cast<uint32_t>(set.tile_count)) return nullptr;
    return set.tile(static_cast<int>(local));
}

const TiledLayer* TiledMap::layer(std::string_view name) const {
    for (const TiledLayer& candidate : layers)
        if (candidate.name == name) return &candidate;
    return nullptr;
}

const TiledObject* TiledMap::object(std::string_view name) const {
    for (const TiledLayer& candidate : layers)
        for (const TiledObject& object : candidate.objects)
            if (object.name == name) return &object;
    return nullptr;
}

}  // namespace gb
