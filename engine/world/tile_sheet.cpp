/*
 * Lays the sprites of a tileset out on a grid in one picture, placing each by its tile id. Tiles
 * whose sprite isn't found leave their place unpainted and are listed by name.
 */
#include "engine/world/tile_sheet.h"

#include <algorithm>

#include "engine/render/sprite_library.h"

namespace gb {

MapPicture draw_tile_sheet(const TiledTileset& tileset, const SpriteLibrary& sprites) {
    MapPicture sheet;
    if (tileset.columns <= 0 || tileset.tile_count <= 0) return sheet;
    // Rounds up so a part-filled last row counts: 10 tiles in 4 columns need 3 rows.
    const int rows = (tileset.tile_count + tileset.columns - 1) / tileset.columns;
    sheet.width = tileset.columns * tileset.tile_width;
    sheet.height = rows * tileset.tile_height;
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height), Rgba{});
    for (const TiledTile& tile : tileset.tiles) {
        const SpriteFrame* frame = sprites.sprite(tile.sprite);
        if (!frame) {
            sheet.missing.push_back(tile.sprite);
            continue;
        }
        // With 4 columns, id 6 lands in column 2, row 1.
        const int left = tile.id % tileset.columns * tileset.tile_width;
        const int top = tile.id / tileset.columns * tileset.tile_height;
        // Crops a larger frame so it can't spill into neighbouring tiles; a smaller one sits at
        // the top left.
        const int width = std::min(frame->width, tileset.tile_width);
        const int height = std::min(frame->height, tileset.tile_height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sheet.pixels[static_cast<size_t>(top + y) * static_cast<size_t>(sheet.width) +
                             static_cast<size_t>(left + x)] = frame->pixel(x, y);
    }
    return sheet;
}

}  // namespace gb
