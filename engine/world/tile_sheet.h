#pragma once
// The picture a tileset names as its image, drawn from the sprites its tiles name: tile id N
// at column N % columns, row N / columns. The editor shows this sheet; the game draws the
// sprites, so the sheet is exported from them and checked against them.
#include "engine/world/map_picture.h"

namespace gb {

// Empty (0 x 0) when the tileset has no columns.
MapPicture draw_tile_sheet(const TiledTileset& tileset, const SpriteLibrary& sprites);

}  // namespace gb
