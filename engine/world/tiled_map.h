#pragma once
// A map as the map editor saves it (orthogonal, finite), read into plain data: tile layers,
// object layers, tilesets and custom properties. Coordinates are the editor's: pixels, with the
// origin at the map's top-left corner and y growing downwards. map_builder.h turns this into
// scene objects in world units with y up.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/world/map_properties.h"

namespace gb {

// The top bits of a cell's tile id say how the tile is flipped; the rest is the id.
inline constexpr uint32_t kTileFlipHorizontal = 0x80000000u;
inline constexpr uint32_t kTileFlipVertical = 0x40000000u;
inline constexpr uint32_t kTileFlipDiagonal = 0x20000000u;  // x and y swapped, before the other flips
inline constexpr uint32_t kTileRotateHex = 0x10000000u;     // hexagonal maps only; ignored here
inline constexpr uint32_t kTileIdMask = 0x0fffffffu;

inline uint32_t tile_id_of(uint32_t cell) {
    return cell & kTileIdMask;
}

struct TiledTile {
    int id = 0;          // local to its tileset
    std::string sprite;  // the sprite library's name for the picture, "tiles/sea/deep_0"
    MapProperties properties;
};

struct TiledTileset {
    std::string name;
    std::string source;  // the external tileset file, empty when embedded
    uint32_t first_gid = 1;
    int tile_width = 0;
    int tile_height = 0;
    int tile_count = 0;
    // The tile sheet the editor shows, relative to the tileset's file, in a grid of `columns`;
    // the game draws the sprites the tiles name instead.
    std::string image;
    int columns = 0;
    std::vector<TiledTile> tiles;  // the tiles that carry a sprite, by ascending id
    MapProperties properties;

    const TiledTile* tile(int local_id) const;
};

enum class MapShape { Rectangle, Ellipse, Point, Polygon, Polyline, Tile };

struct TiledObject {
    int id = 0;
    std::string name;
    std::string type;  // the editor's class (older files call it type)
    MapShape shape = MapShape::Rectangle;
    Vec2 position;             // pixels; the top-left corner of a rectangle or ellipse, a tile's bottom-left
    Vec2 size;                 // pixels; zero for points, polygons and polylines
    float rotation = 0.0f;     // degrees, clockwise on screen, around the position
    std::vector<Vec2> points;  // polygon and polyline points, pixels relative to the position
    uint32_t tile = 0;         // a tile object's cell value, flip bits included
    bool visible = true;
    MapProperties properties;
};

enum class MapLayerKind { Tiles, Objects };

struct TiledLayer {
    MapLayerKind kind = MapLayerKind::Tiles;
    int id = 0;
    std::string name;
    bool visible = true;
    float opacity = 1.0f;
    Vec2 offset;  // pixels
    MapProperties properties;
    // Tile layers: width x height cells, row by row from the top-left; 0 is an empty cell.
    int width = 0;
    int height = 0;
    std::vector<uint32_t> cells;
    // Object layers.
    std::vector<TiledObject> objects;

    uint32_t cell(int column, int row) const {
        return cells[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)];
    }
};

struct TiledMap {
    std::string file;
    int width = 0;  // in tiles
    int height = 0;
    int tile_width = 0;  // pixels
    int tile_height = 0;
    MapProperties properties;
    std::vector<TiledTileset> tilesets;  // by ascending first_gid
    std::vector<TiledLayer> layers;      // in drawing order, groups flattened

    // The tile a cell value stands for (flip bits ignored); null for an empty cell or an id that
    // belongs to no tile with a sprite.
    const TiledTile* tile_for(uint32_t cell) const;
    const TiledLayer* layer(std::string_view name) const;
    // The first object of that name in any object layer.
    const TiledObject* object(std::string_view name) const;
};

}  // namespace gb
