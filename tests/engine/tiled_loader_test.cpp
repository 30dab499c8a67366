/*
 * Runs maps through the loader as JSON text and checks both sides of its contract: a valid map
 * comes back with its layers, objects, properties and tilesets, and a damaged one comes back
 * without a map but with messages that say what is wrong and where. Most cases take the tiny map,
 * change one thing in its JSON and load it with the in-memory tileset. The last test goes through
 * real files instead, to cover how a tileset is found beside its map.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/world/tiled_loader.h"
#include "tests/engine/tiled_fixture.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

using nlohmann::json;
using test::load_tiny;
using test::tiny_map;

// Puts a newline after every entry, so one search covers all messages whatever their order. An
// empty list gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

// Returns a reference into `map`, so writes through it change the map itself; it stays usable only
// until the layers array is resized. Only the top level is searched, not the inside of groups. A
// misspelt name throws, which fails the test instead of quietly damaging nothing.
json& layer(json& map, const char* name) {
    for (json& entry : map["layers"])
        if (entry["name"] == name) return entry;
    throw std::runtime_error("no layer in the fixture");
}

// The Walls layer stored in a compressed layer format.
void Packed(json& map, const char* compression, const char* data) {
    layer(map, "Walls")["compression"] = compression;
    layer(map, "Walls")["data"] = data;
}

// Each layer format the editor offers holds the same Walls cells.
TEST(TiledLoader, EveryLayerFormatOfTheEditorReadsTheSameCells) {
    // The fields are JSON values because data is an array in some formats and a string in others.
    // A null encoding or compression means that the key is left out of the layer altogether.
    struct Format {
        const char* name;
        json encoding, compression, data;
    };
    const Format formats[] = {
        {"CSV", nullptr, nullptr, json::array({0, 0, 1, 0, 0, 1})},
        {"CSV named", "csv", nullptr, json::array({0, 0, 1, 0, 0, 1})},
        {"Base64", "base64", "", "AAAAAAAAAAABAAAAAAAAAAAAAAABAAAA"},
        {"Base64 zlib", "base64", "zlib", "eJxjYIAARgYEALEBACwAAw=="},
        {"Base64 gzip", "base64", "gzip", "H4sIAAAAAAACA2NggABGBgQAsQHUPBW1GAAAAA=="},
    };
    for (const Format& format : formats) {
        json map = tiny_map();
        json& walls = layer(map, "Walls");
        // The fixture's Walls layer already carries both keys. They have to go first, or the plain
        // CSV case would still be labelled as Base64.
        walls.erase("encoding");
        walls.erase("compression");
        if (!format.encoding.is_null()) walls["encoding"] = format.encoding;
        if (!format.compression.is_null()) walls["compression"] = format.compression;
        walls["data"] = format.data;
        const MapLoadResult result = load_tiny(map);
        // Stops here on failure, because the next check dereferences the map, which a failed load
        // does not provide.
        ASSERT_TRUE(result.ok()) << format.name << ": " << joined(result.errors);
        EXPECT_EQ(result.map->layer("Walls")->cells, (std::vector<uint32_t>{0, 0, 1, 0, 0, 1}))
            << format.name;
    }
}

TEST(TiledLoader, TheTinyMapReadsWithItsTilesObjectsPropertiesAndExternalTileset) {
    const MapLoadResult result = load_tiny(tiny_map());
    ASSERT_TRUE(result.ok()) << joined(result.errors);
    // Only a reference: `result` owns the map and has to outlive every use of it below.
    const TiledMap& map = *result.map;
    EXPECT_EQ(map.width, 3);
    EXPECT_EQ(map.tile_height, 16);
    EXPECT_EQ(map.properties.get_string("name"), "TINY");
    EXPECT_EQ(map.properties.get_int("island"), 7);

    ASSERT_EQ(map.tilesets.size(), 1u);
    const TiledTileset& tiles = map.tilesets[0];
    EXPECT_EQ(tiles.source, "tiny.tsj");
    EXPECT_EQ(tiles.tile_count, 3);
    EXPECT_EQ(tiles.tiles.size(), 2u) << "the tile without a sprite is not placeable";
    // Takes the id local to the tileset, so 1 is the sea tile. `tile_for` below takes the cell
    // value instead, where the same tile is 2.
    EXPECT_EQ(tiles.tile(1)->properties.get_bool("water"), true);

    const TiledLayer& ground = *map.layer("Ground");
    EXPECT_EQ(ground.kind, MapLayerKind::Tiles);
    EXPECT_FLOAT_EQ(ground.opacity, 0.5f);
    // The column comes first, then the row: cell (0, 1) is entry 1 * 3 + 0 = 3 of the data, the
    // one with the flip bit.
    EXPECT_EQ(ground.cell(0, 1), kTileFlipHorizontal | 1u) << "flip bits are kept in the cell";
    EXPECT_EQ(map.tile_for(ground.cell(0, 1))->sprite, "tiles/test/sand") << "and ignored for the tile";
    EXPECT_EQ(map.tile_for(ground.cell(1, 0))->sprite, "tiles/test/sea");
    // Entry 2 of the data is 0, an empty cell, so there is no tile to find.
    EXPECT_EQ(map.tile_for(ground.cell(2, 0)), nullptr);

    const TiledLayer& walls = *map.layer("Walls");
    EXPECT_FALSE(walls.visible);
    EXPECT_EQ(walls.cells, (std::vector<uint32_t>{0, 0, 1, 0, 0, 1})) << "Base64 data";
    EXPECT_EQ(walls.properties.get_int("collision_layer"), 3);

    const TiledObject& pool = *map.object("Pool");
    EXPECT_EQ(pool.shape, MapShape::Rectangle);
    EXPECT_EQ(pool.type, "FishArea");
    EXPECT_EQ(pool.position, (Vec2{16, 0}));
    EXPECT_EQ(pool.size, (Vec2{32, 16}));
    EXPECT_EQ(pool.properties.get_float("depth"), 2.5f);
    EXPECT_EQ(pool.properties.get_float("index"), 4.0f) << "a whole number reads as a decimal";
    EXPECT_EQ(pool.properties.get_int("depth"), std::nullopt) << "a decimal never reads as a whole number";
    EXPECT_EQ(map.object("Start")->type, "Anchor") << "newer files call the type a class";
    EXPECT_EQ(map.object("Start")->shape, MapShape::Point);
    EXPECT_EQ(map.object("Rock")->shape, MapShape::Ellipse);
    const TiledObject& shore = *map.object("Shore");
    EXPECT_EQ(shore.shape, MapShape::Polyline);
    // Points stay relative to the object. Shore stands at (0, 32), yet its points keep y 0 rather
    // than 32.
    EXPECT_EQ(shore.points, (std::vector<Vec2>{{0, 0}, {48, 0}}));
}

TEST(TiledLoader, EmbeddedTilesetsAndFlattenedGroupsReadLikeTheRest) {
    json map = tiny_map();
    json embedded = test::tiny_tileset();
    embedded["firstgid"] = 1;
    map["tilesets"] = json::array({embedded});
    // A copy, not a reference, because the next line removes the original from the array.
    json marks = layer(map, "Marks");
    map["layers"].erase(2);
    // Marks now sits two groups deep, and each group sets something different to show that values
    // are passed down. Outer gives opacity 0.5 and x offset 4, Inner hides its content and adds y
    // offset 2, so Marks should end up hidden, at opacity 0.5 and offset (4, 2).
    map["layers"].push_back({{"type", "group"},
                             {"name", "Outer"},
                             {"opacity", 0.5},
                             {"offsetx", 4},
                             {"layers", json::array({{{"type", "group"},
                                                      {"name", "Inner"},
                                                      {"visible", false},
                                                      {"offsety", 2},
                                                      {"layers", json::array({marks})}}})}});
    // No file reader is passed: the only tileset is embedded, so nothing has to be fetched.
    const MapLoadResult result = parse_tiled_map(map.dump(), "tiny.tmj", nullptr);
    ASSERT_TRUE(result.ok()) << joined(result.errors);
    EXPECT_EQ(result.map->tile_for(1)->sprite, "tiles/test/sand");
    // Ground, Walls and Marks. The two groups pass their settings on but do not become layers
    // themselves.
    ASSERT_EQ(result.map->layers.size(), 3u);
    const TiledLayer& flattened = result.map->layers[2];
    EXPECT_EQ(flattened.name, "Marks");
    EXPECT_FALSE(flattened.visible);
    EXPECT_FLOAT_EQ(flattened.opacity, 0.5f);
    EXPECT_EQ(flattened.offset, (Vec2{4, 2}));
    EXPECT_EQ(flattened.objects.size(), 6u);
}

TEST(TiledLoader, ImageLayersAreSkippedWithAWarning) {
    json map = tiny_map();
    map["layers"].push_back({{"type", "imagelayer"}, {"name", "Sky"}, {"image", "sky.png"}});
    const MapLoadResult result = load_tiny(map);
    ASSERT_TRUE(result.ok()) << joined(result.errors);
    // The three layers of the fixture remain. The image layer is dropped with a warning, and a
    // warning does not make the load fail.
    EXPECT_EQ(result.map->layers.size(), 3u);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("image layers are not drawn"), std::string::npos);
}

TEST(TiledLoader, DamagedMapsGiveNoMapAndSayWhatIsWrongWhere) {
    struct Case {
        const char* name;
        // Changes the fresh copy of the tiny map in place before it is turned into text.
        std::function<void(json&)> damage;
        const char* message;
    };
    // Each case makes one change, and its message is the part of the error text that has to
    // appear. The numbers follow from the fixture: entry 3 of the data is column 0, row 1 in a map
    // 3 wide, hence "cell (0, 1)". The tileset covers ids 1 to 3, so 9 lies beyond it, while 3 is
    // in range but has no sprite. 4294967296 is 2^32, one more than a 32-bit cell can hold. For
    // tiny.tsx the advice must come from the file name, as the fixture has no such file to read.
    const Case cases[] = {
        {"width as text", [](json& m) { m["width"] = "3"; },
         "'width' should be a whole number, not a string"},
        {"missing height", [](json& m) { m.erase("height"); }, "'height' is missing"},
        {"huge width", [](json& m) { m["width"] = 100000; }, "'width' is 100000, outside 1 to 4096"},
        {"isometric", [](json& m) { m["orientation"] = "isometric"; }, "only orthogonal maps"},
        {"infinite", [](json& m) { m["infinite"] = true; }, "infinite map"},
        {"layers not a list", [](json& m) { m["layers"] = 5; },
         "'layers' should be an array, not a whole number"},
        {"layer not an object", [](json& m) { m["layers"][0] = 5; }, "layer 0: should be an object"},
        {"unknown layer type", [](json& m) { m["layers"][0]["type"] = "hexlayer"; },
         "unknown type 'hexlayer'"},
        {"too few cells",
         [](json& m) {
             // A braced list of plain numbers becomes a JSON array, here of five entries for a
             // layer of six cells.
             m["layers"][0]["data"] = {1, 2, 0, 1, 2};
         },
         "has 5 cells of data, but 3 x 2 = 6 are needed"},
        {"CSV as text, not the editor's array",
         [](json& m) {
             // This encoding is accepted when the data is an array, as the format test shows, and
             // the text below lists the full six ids. Only the form of the data is at fault.
             m["layers"][0]["encoding"] = "csv";
             m["layers"][0]["data"] = "1,2,0,1,2,1";
         },
         "holds its CSV data as text; the editor writes an array of tile ids"},
        {"Base64 data as a list", [](json& m) { layer(m, "Walls")["data"] = json::array(); },
         "'data' should be a string"},
        {"Base64 with a foreign character", [](json& m) { layer(m, "Walls")["data"] = "AAAA*AAA"; },
         "not Base64 at character 4"},
        {"Base64 one cell short", [](json& m) { layer(m, "Walls")["data"] = "AAAAAAAAAAABAAAAAAAAAAAAAAA="; },
         "holds 20 bytes of tile data, but 6 cells need 24"},
        {"zlib stream cut short", [](json& m) { Packed(m, "zlib", "eJxjYIAARgYEAA=="); },
         "zlib data is damaged"},
        {"zlib unpacking past the layer", [](json& m) { Packed(m, "zlib", "eJxjYIAARgYEYIRiAAA8AAQ="); },
         "zlib data unpacks to more than the layer's 24 bytes"},
        {"gzip failing its checksum",
         [](json& m) { Packed(m, "gzip", "H4sIAAAAAAACA2NggABGBgQAsQHUPOq1GAAAAA=="); },
         "gzip data is damaged"},
        {"gzip data labelled zlib",
         [](json& m) { Packed(m, "zlib", "H4sIAAAAAAACA2NggABGBgQAsQHUPBW1GAAAAA=="); },
         "zlib data is damaged"},
        {"zstd, which the game does not read", [](json& m) { layer(m, "Walls")["compression"] = "zstd"; },
         "is compressed with 'zstd', which the game does not read"},
        {"an encoding the editor never writes", [](json& m) { layer(m, "Walls")["encoding"] = "hex"; },
         "has the unknown encoding 'hex'"},
        {"compressed but not Base64", [](json& m) { m["layers"][0]["compression"] = "zlib"; },
         "is compressed with 'zlib' but not Base64-encoded"},
        {"negative cell", [](json& m) { m["layers"][0]["data"][2] = -1; },
         "data entry 2 is -1, not a tile id"},
        {"cell past 32 bits", [](json& m) { m["layers"][0]["data"][2] = 4294967296; }, "not a tile id"},
        {"tile id beyond the tileset", [](json& m) { m["layers"][0]["data"][3] = 9; },
         "layer 'Ground', cell (0, 1): tile id 9 is no tile with a sprite"},
        {"tile without a sprite", [](json& m) { m["layers"][0]["data"][0] = 3; }, "tile id 3 is no tile"},
        {"chunks", [](json& m) { m["layers"][0]["chunks"] = json::array(); }, "stored in chunks"},
        {"opacity above one", [](json& m) { m["layers"][0]["opacity"] = 3; },
         "'opacity' should lie from 0 to 1"},
        {"object without x", [](json& m) { layer(m, "Marks")["objects"][0].erase("x"); },
         "object 0 'Pool': 'x' is missing"},
        {"objects not a list", [](json& m) { layer(m, "Marks")["objects"] = "none"; },
         "'objects' should be an array"},
        {"negative size", [](json& m) { layer(m, "Marks")["objects"][0]["width"] = -4; },
         "has a negative size"},
        {"two-point polygon",
         [](json& m) {
             // Object 3 is Shore. It keeps its valid polyline, so the complaint has to come from
             // the added polygon.
             layer(m, "Marks")["objects"][3]["polygon"] = json::parse(R"([{"x":0,"y":0},{"x":1,"y":1}])");
         },
         "polygon needs at least 3 points"},
        {"polygon point without y",
         [](json& m) {
             // Replaces Shore's own polyline. The second point is complete, so the message has to
             // single out point 0.
             layer(m, "Marks")["objects"][3]["polyline"] = json::parse(R"([{"x":0}, {"x":1,"y":1}])");
         },
         "polyline point 0: 'y' is missing"},
        {"object template", [](json& m) { layer(m, "Marks")["objects"][0]["template"] = "rock.tx"; },
         "uses an object template"},
        {"tile object past the tileset", [](json& m) { layer(m, "Marks")["objects"][0]["gid"] = 40; },
         "object 'Pool': tile id 40 is no tile"},
        {"class property",
         [](json& m) {
             // The outer braces hold name and value pairs, so this builds an object and replaces
             // the whole first property, its type included.
             m["properties"][0] = {{"name", "n"}, {"type", "class"}, {"value", json::object()}};
         },
         "has the type 'class'"},
        {"int property holding text", [](json& m) { m["properties"][1]["value"] = "seven"; },
         "property 1: 'value' should be a whole number, not a string"},
        {"property without a name", [](json& m) { m["properties"][1].erase("name"); }, "'name' is missing"},
        {"groups nested too deep",
         [](json& m) {
             // Starts from a copy of Ground and wraps it in one more group on each pass. Twenty
             // levels are past the limit of 16, and the innermost layer is valid, so depth is the
             // only problem.
             json inner = m["layers"][0];
             for (int i = 0; i < 20; ++i)
                 inner = {{"type", "group"}, {"layers", json::array({inner})}};
             m["layers"].push_back(inner);
         },
         "nested more than 16 deep"},
        {"tileset file missing", [](json& m) { m["tilesets"][0]["source"] = "gone.tsj"; },
         "tileset 'gone.tsj': cannot be read"},
        {"XML tileset", [](json& m) { m["tilesets"][0]["source"] = "tiny.tsx"; },
         "save it in the JSON format"},
        {"first tile id zero", [](json& m) { m["tilesets"][0]["firstgid"] = 0; }, "'firstgid' is 0, outside"},
        {"overlapping tilesets",
         [](json& m) {
             // The first tileset covers ids 1 to 3, and a second one of three tiles starting at 2
             // would cover 2 to 4, so both would claim 2 and 3.
             m["tilesets"].push_back({{"firstgid", 2}, {"source", "tiny.tsj"}});
         },
         "share tile ids"},
    };
    for (const Case& c : cases) {
        json map = tiny_map();
        c.damage(map);
        const MapLoadResult result = load_tiny(map);
        EXPECT_FALSE(result.ok()) << c.name;
        const std::string errors = joined(result.errors);
        // Searches all messages together, because one change may cause further errors besides the
        // expected one.
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.name << " said:\n" << errors;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test on the joined text.
        EXPECT_EQ(errors.rfind("tiny.tmj: ", 0), 0u) << c.name << ": every message names the file";
    }
}

TEST(TiledLoader, TextThatIsNoMapOrTilesetIsRefused) {
    const std::string whole = tiny_map().dump();
    struct Case {
        const char* name;
        std::string map;
        std::string tileset;
        const char* message;
    };
    // Either the map or the tileset is bad in each case, never both, so the message shows which of
    // the two was refused. With a tile count of 1 the only valid tile id is 0, hence "outside 0 to
    // 0" for id 5.
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2), test::tiny_tileset().dump(), "is not valid JSON"},
        {"empty", "", test::tiny_tileset().dump(), "is not valid JSON"},
        {"a list", "[1, 2]", test::tiny_tileset().dump(), "should hold a JSON object, not an array"},
        {"damaged tileset", whole, "{\"tilewidth\": 16,", "tileset 'tiny.tsj': is not a JSON object"},
        {"tileset of a map", whole, R"({"type": "map", "tilewidth": 16, "tileheight": 16, "tilecount": 1})",
         "is a 'map', not a tileset"},
        {"tileset tile id out of range", whole,
         R"({"tilewidth": 16, "tileheight": 16, "tilecount": 1, "tiles": [{"id": 5}]})",
         "'id' is 5, outside 0 to 0"},
    };
    for (const Case& c : cases) {
        // The reader ignores the requested name and always hands over the tileset text of the
        // case.
        const MapLoadResult result = parse_tiled_map(
            c.map, "tiny.tmj", [&](const std::string&) -> std::optional<std::string> { return c.tileset; });
        EXPECT_FALSE(result.ok()) << c.name;
        EXPECT_NE(joined(result.errors).find(c.message), std::string::npos) << c.name << ":\n"
                                                                            << joined(result.errors);
    }
}

TEST(TiledLoader, AFloodOfFaultsIsCountedNotListed) {
    json map = tiny_map();
    for (int i = 0; i < 200; ++i)
        map["properties"].push_back({{"name", "p"}, {"type", "int"}, {"value", "x"}});
    const MapLoadResult result = load_tiny(map);
    // All 200 added properties are faulty, as each claims to be an int but holds text. The first
    // 40 are listed and one closing line counts the other 200 - 40 = 160, which makes 41 entries.
    ASSERT_EQ(result.errors.size(), 41u);
    EXPECT_EQ(result.errors.back(), "tiny.tmj: and 160 more problems");
}

TEST(TiledLoader, FilesOnDiskReadTheirTilesetBesideThem) {
    test::TempFolder folder;
    // The map names its tileset just "tiny.tsj", so loading works only if that name is looked up
    // in the map's folder, not in the working directory.
    test::write_file_bytes(folder / "tiny.tmj", tiny_map().dump());
    test::write_file_bytes(folder / "tiny.tsj", test::tiny_tileset().dump());
    const MapLoadResult result = load_tiled_map(folder / "tiny.tmj");
    ASSERT_TRUE(result.ok()) << joined(result.errors);
    EXPECT_EQ(result.map->file, (folder / "tiny.tmj").string());
    // Cell value 2 is tile 1 of the tileset, which shows that the second file was really read.
    EXPECT_EQ(result.map->tile_for(2)->sprite, "tiles/test/sea");

    const MapLoadResult missing = load_tiled_map(folder / "none.tmj");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(joined(missing.errors).find("none.tmj: cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace gb
