// World files of the map editor: the maps they place and where the game puts them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/world/tiled_world.h"

namespace gb {
namespace {

// Offsets and sizes are in editor pixels with y growing downwards, so the second map, at y -512,
// lies above the first one's top edge.
const char* kTwoIslands = R"({"type": "world", "onlyShowAdjacentMaps": false, "maps": [
    {"fileName": "FIRST.tmj", "x": 0, "y": 0, "width": 768, "height": 1024},
    {"fileName": "stages/SECOND.tmj", "x": 1600, "y": -512, "width": 320, "height": 512}]})";

TEST(TiledWorld, MapsKeepTheirOrderAndOffsetsAndLandWhereTheEditorShowsThem) {
    const WorldLoadResult world = parse_tiled_world(kTwoIslands, "islands.world");
    // The message is evaluated only when the check fails, so `front()` is not called on the empty
    // list of a good load.
    ASSERT_TRUE(world.ok()) << world.errors.front();
    ASSERT_EQ(world.maps.size(), 2u);
    EXPECT_EQ(world.maps[0].file, "FIRST.tmj");
    EXPECT_EQ(world.maps[1].file, "stages/SECOND.tmj");
    EXPECT_EQ(world.maps[1].offset, (Vec2{1600, -512}));
    // Measured against itself, the first map lands on the origin. For the second, x is 1600 / 16 =
    // 100. Its y is the distance between the bottom edges, (0 + 1024) - (-512 + 512) = 1024
    // pixels, or 64 units, positive because the game's y grows upwards.
    EXPECT_EQ(world_origin_of(world.maps[0], 1024, world.maps[0], 1024, 16), (Vec2{0, 0}));
    // The second map's bottom edge is at editor y 0, level with the first map's top, 64 units up.
    EXPECT_EQ(world_origin_of(world.maps[1], 512, world.maps[0], 1024, 16), (Vec2{100, 64}));
}

TEST(TiledWorld, DamagedWorldsPlaceNoMapAndSayWhatIsWrongWhere) {
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // A well-formed entry, so that the cases built from it fail for their own reason: the wrong
    // file type, or the same map listed twice.
    const std::string entry = R"({"fileName": "A.tmj", "x": 0, "y": 0})";
    const Case cases[] = {
        {"cut short", R"({"maps": [)", "is not valid JSON"},
        {"a list", "[]", "should hold a JSON object, not an array"},
        {"a map file", R"({"type": "map", "maps": [)" + entry + "]}", "is a 'map', not a world"},
        {"patterns", R"({"maps": [], "patterns": [{"regexp": "x"}]})", "list each map instead"},
        {"no maps", R"({"type": "world"})", "'maps' is missing"},
        {"empty", R"({"maps": []})", "places no map"},
        {"entry not an object", R"({"maps": [5]})", "map 0: should be an object"},
        {"no file name", R"({"maps": [{"x": 0, "y": 0}]})", "map 0: 'fileName' is missing"},
        {"offset as text", R"({"maps": [{"fileName": "A.tmj", "x": "0", "y": 0}]})",
         "'x' should be a whole number"},
        {"offset too far", R"({"maps": [{"fileName": "A.tmj", "x": 0, "y": 99999999}]})",
         "'y' is 99999999, outside"},
        {"absolute path", R"({"maps": [{"fileName": "/etc/A.tmj", "x": 0, "y": 0}]})",
         "relative to the world file"},
        {"placed twice", R"({"maps": [)" + entry + "," + entry + "]}", "map 1: places 'A.tmj' a second time"},
    };
    for (const Case& c : cases) {
        const WorldLoadResult world = parse_tiled_world(c.text, "islands.world");
        EXPECT_FALSE(world.ok()) << c.name;
        // One bad entry empties the whole result. In the "placed twice" case the first entry is
        // fine by itself and is still not returned.
        EXPECT_TRUE(world.maps.empty()) << c.name;
        std::string said;
        for (const std::string& e : world.errors)
            said += e + "\n";
        EXPECT_NE(said.find(c.message), std::string::npos) << c.name << " said:\n" << said;
        EXPECT_NE(said.find("islands.world"), std::string::npos) << c.name << ": the file is named";
    }
}

TEST(TiledWorld, AMissingFileSaysSo) {
    const WorldLoadResult world = load_tiled_world("/nonexistent/islands.world");
    // Exactly one error: an unreadable file must not also be reported as bad JSON.
    ASSERT_EQ(world.errors.size(), 1u);
    EXPECT_NE(world.errors[0].find("/nonexistent/islands.world: cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace gb
