/*
 * Builds the map and its tileset as editable JSON values, so a test can break one field and leave
 * the rest valid. The loading helper turns the edited map back into text and parses that,
 * answering the map's one external tileset reference from memory instead of from disk. Every call
 * builds fresh values, so an edit made for one case cannot leak into the next.
 */
#pragma once
// A small, valid map in the editor's JSON format for loader and builder tests: 3 x 2 tiles of
// 16 pixels, two tiles with sprites, a tile layer, a hidden collision layer (stored as Base64)
// and an object layer.
#include <nlohmann/json.hpp>

#include <string>

#include "engine/world/tiled_loader.h"

namespace gb::test {

// Tile ids here count from 0 within the tileset; the map's firstgid of 1 shifts them, so ids 0, 1
// and 2 appear in layer data as 1, 2 and 3. Id 2 has no sprite on purpose: it counts as a tile but
// may not be placed.
inline nlohmann::json tiny_tileset() {
    return nlohmann::json::parse(R"({
        "type": "tileset", "name": "tiny", "tilewidth": 16, "tileheight": 16, "tilecount": 3,
        "tiles": [
            {"id": 0, "properties": [{"name": "sprite", "type": "string", "value": "tiles/test/sand"}]},
            {"id": 1, "properties": [{"name": "sprite", "type": "string", "value": "tiles/test/sea"},
                                     {"name": "water", "type": "bool", "value": true}]},
            {"id": 2}
        ]})");
}

inline nlohmann::json tiny_map() {
    // Keep the order of layers, objects and properties, since the damage cases reach them by
    // index. Ground's data runs row by row, and 2147483649 is 2^31 + 1: tile 1 with the horizontal
    // flip bit set.
    nlohmann::json map = nlohmann::json::parse(R"({
        "type": "map", "orientation": "orthogonal", "infinite": false,
        "width": 3, "height": 2, "tilewidth": 16, "tileheight": 16,
        "properties": [{"name": "name", "type": "string", "value": "TINY"},
                       {"name": "island", "type": "int", "value": 7}],
        "layers": [
            {"id": 1, "name": "Ground", "type": "tilelayer", "width": 3, "height": 2, "visible": true,
             "opacity": 0.5, "data": [1, 2, 0, 2147483649, 2, 1]},
            {"id": 2, "name": "Walls", "type": "tilelayer", "width": 3, "height": 2, "visible": false,
             "encoding": "base64", "compression": "", "data": "AAAAAAAAAAABAAAAAAAAAAAAAAABAAAA",
             "properties": [{"name": "collision_layer", "type": "int", "value": 3}]},
            {"id": 3, "name": "Marks", "type": "objectgroup",
             "properties": [{"name": "collision_layer", "type": "int", "value": 4},
                            {"name": "trigger", "type": "bool", "value": true}],
             "objects": [
                {"id": 1, "name": "Pool", "type": "FishArea", "x": 16, "y": 0, "width": 32, "height": 16,
                 "properties": [{"name": "depth", "type": "float", "value": 2.5},
                                {"name": "index", "type": "int", "value": 4}]},
                {"id": 2, "name": "Pool/Spawn0", "x": 40, "y": 8, "point": true},
                {"id": 3, "name": "Start", "class": "Anchor", "x": 8, "y": 24, "point": true,
                 "properties": [{"name": "collision_layer", "type": "string", "value": ""}]},
                {"id": 4, "name": "Shore", "x": 0, "y": 32, "polyline": [{"x": 0, "y": 0}, {"x": 48, "y": 0}],
                 "properties": [{"name": "trigger", "type": "bool", "value": false}]},
                {"id": 5, "name": "Rock", "x": 0, "y": 0, "width": 16, "height": 16, "ellipse": true},
                {"id": 6, "name": "Hidden/Deep/Mark", "x": 24, "y": 24, "point": true,
                 "properties": [{"name": "active", "type": "bool", "value": false}]}
             ]}
        ],
        "tilesets": [{"firstgid": 1, "source": "tiny.tsj"}]
    })");
    return map;
}

// Reads `map`, with the tiny tileset as its only external file.
inline MapLoadResult load_tiny(const nlohmann::json& map,
                               const std::string& tileset_text = tiny_tileset().dump()) {
    return parse_tiled_map(map.dump(), "tiny.tmj",
                           [tileset_text](const std::string& source) -> std::optional<std::string> {
                               if (source == "tiny.tsj") return tileset_text;
                               // Any other name counts as an unreadable file, which the missing
                               // tileset case relies on.
                               return std::nullopt;
                           });
}

}  // namespace gb::test
