// The world check finds each kind of fault in a small world made for it, and none in the shipped one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/world/tiled_loader.h"
#include "engine/world/tiled_world.h"
#include "game/foundation/text_table.h"
#include "game/world/world_check.h"
#include "tests/support/files.h"

namespace gb::game {
namespace {

using gb::test::kContent;

// Feeds maps and text tables to the world check and compares the fault messages it returns. The
// shipped world is read from the content folder; the other checks build a small sound world in
// memory, spoil one thing in it and look for the exact message. The map's name decides which story
// anchors are asked for, so some tests rename the island to bring those rules in. Cases reach into
// the small world by object name and layer index, so its names and layer order must stay in step
// with them.
TextTable Table(const char* file) {
    std::ifstream in(kContent / "text" / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return TextTable::Parse(text.str());
}

// Holds the keys the small world looks up in the two tables: its stage name, the hut's refusal and
// the person's line. A new key used in SmallWorld must be added here, or the sound world gains a
// fault. The person's name_key is in neither table and still passes, so it is judged in another
// way.
struct CheckTexts {
    TextTable strings = TextTable::Parse("KEY,JAPANESE\nLAND_201_FIRSTLAND,はじまりの島\n");
    TextTable messages = TextTable::Parse("KEY,JAPANESE\nWARP_NG_HUT,まだ入れない\nMAP_PP01_1,いい天気だ\n");
    WorldTexts view() const { return {strings, messages}; }
};

constexpr int T = 16;  // tile pixels
constexpr uint32_t SOLID = 1;

// Fills the cells row by row, so column c of row r is cell r * w + c. A filled cell has a
// different sense in each layer: in LandBlock and ShipBlock it blocks, in FishWater it marks
// fishable water.
gb::TiledLayer Tiles(const char* name, int w, int h, std::function<bool(int, int)> filled) {
    gb::TiledLayer layer;
    layer.name = name;
    layer.width = w;
    layer.height = h;
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c)
            layer.cells.push_back(filled(c, r) ? SOLID : 0u);
    }
    return layer;
}

// Positions and sizes are in pixels from the map's own corner; a map's offset in the world is not
// included.
gb::TiledObject Obj(std::string name, std::string type, gb::Vec2 at, gb::Vec2 size = {},
                    std::vector<std::pair<const char*, gb::MapPropertyValue>> props = {}) {
    gb::TiledObject o;
    o.name = std::move(name);
    o.type = std::move(type);
    o.position = at;
    o.size = size;
    // The width alone decides the shape, so an object made without a size, such as a spawn point,
    // becomes a point.
    o.shape = size.x == 0.0f ? gb::MapShape::Point : gb::MapShape::Rectangle;
    for (auto& [key, value] : props)
        o.properties.set(key, value);
    return o;
}

// Gives the first object of that name, searching the maps in order. The pointer goes into the
// layer's vector, so adding objects to that layer may make it dangle. The cases use the result
// without a null check, so every name they ask for must be in the world before they run.
gb::TiledObject* Find(std::vector<PlacedMap>& world, const std::string& name) {
    for (PlacedMap& placed : world) {
        for (gb::TiledLayer& layer : placed.map.layers) {
            for (gb::TiledObject& o : layer.objects) {
                if (o.name == name) return &o;
            }
        }
    }
    return nullptr;
}

// An island of 12 x 12 tiles, land in the middle (columns 3 to 8), sea around it, the sea
// fishable; a fishing area in the west sea with three spawn points; a door to a hut of 4 x 4
// tiles placed beside it, and the hut's way back.
std::vector<PlacedMap> SmallWorld() {
    using namespace std::string_literals;
    const auto land = [](int c, int) { return c >= 3 && c <= 8; };
    PlacedMap isle;
    isle.map.file = "ISLE.tmj";
    isle.map.width = isle.map.height = 12;
    isle.map.tile_width = isle.map.tile_height = T;
    isle.map.properties.set("name", "ISLE"s);
    isle.map.properties.set("stage_name", "LAND_201_FIRSTLAND"s);
    // Hero and ship share the map without overlap: he walks columns 3 to 8, the ship sails the
    // rest. The order of these layers counts, since one case replaces them by index: 0 LandBlock,
    // 1 ShipBlock, 2 FishWater.
    isle.map.layers.push_back(Tiles("LandBlock", 12, 12, [&](int c, int r) { return !land(c, r); }));
    isle.map.layers.push_back(Tiles("ShipBlock", 12, 12, land));
    isle.map.layers.push_back(Tiles("FishWater", 12, 12, [&](int c, int r) { return !land(c, r); }));
    gb::TiledLayer objects;
    objects.kind = gb::MapLayerKind::Objects;
    // Each object keeps a rule that some case breaks. The start (88, 88) is the middle of tile (5,
    // 5), on land. The west area covers columns 0 to 2 and rows 0 to 5, with its spawn points in
    // tiles (0, 0), (1, 2) and (0, 4). The two areas have different frog indices, and the two
    // chests different ids.
    objects.objects = {
        Obj("PlayerStart", "", {5 * T + 8, 5 * T + 8}),
        Obj("MAIN_01", "FishShadowArea", {0, 0}, {3 * T, 6 * T}, {{"golden_frog_index", 3}}),
        Obj("MAIN_01/Spawn0", "", {8, 8}),
        Obj("MAIN_01/Spawn1", "", {24, 40}),
        Obj("MAIN_01/Spawn2", "", {8, 72}),
        Obj("SUB_01", "FishShadowArea", {9 * T, 0}, {3 * T, 6 * T}, {{"golden_frog_index", 4}}),
        Obj("SUB_01/Spawn0", "", {9 * T + 8, 8}),
        Obj("SUB_01/Spawn1", "", {10 * T + 8, 40}),
        Obj("SUB_01/Spawn2", "", {11 * T + 8, 72}),
        Obj("Door_Hut", "Warp", {4 * T, 2 * T}, {T, T}, {{"destination", "Hut_Entry"s}}),
        Obj("Door_Hut/Outside", "", {4 * T + 8, 3 * T + 8}),
        Obj("North", "SeaArea", {0, 0}, {12 * T, T}, {{"stage_name", "LAND_201_FIRSTLAND"s}}),
        Obj("Chest_A", "Chest", {6 * T, 4 * T}, {T, 2 * T}, {{"chest_id", "MAP06_ID01"s}, {"knife", "N02_SHELL"s}}),
        Obj("Chest_B", "Chest", {7 * T, 4 * T}, {T, 2 * T}, {{"chest_id", "MAP08_ID01"s}, {"gold", 10}}),
        Obj("Pepole_Gen", "Pepole", {4 * T + 8, 7 * T + 8}, {},
            {{"name_key", "MAP_ID01_NAME_PP01"s}, {"lines", "MAP_PP01_1 LAFU"s}}),
    };
    // The object layer stays last on the island; the ferry test reaches it with back().
    isle.map.layers.push_back(objects);

    PlacedMap hut;
    // The island is 12 tiles wide, so an offset of 20 leaves a gap of 8 tiles between the maps.
    hut.offset = {20 * T, 0};
    hut.map.file = "HUT.tmj";
    hut.map.width = hut.map.height = 4;
    hut.map.tile_width = hut.map.tile_height = T;
    hut.map.properties.set("name", "HUT"s);
    // Walls on the top, left and right leave columns 1 and 2 of rows 1 to 3 free, for the entry
    // and for the exit on the bottom row.
    hut.map.layers.push_back(Tiles("LandBlock", 4, 4, [](int c, int r) { return r == 0 || c == 0 || c == 3; }));
    gb::TiledLayer doors;
    doors.kind = gb::MapLayerKind::Objects;
    doors.objects = {
        Obj("Hut_Entry", "", {2 * T, 2 * T}),
        Obj("Hut_Exit", "Warp", {T, 3 * T}, {2 * T, T},
            {{"destination", "Door_Hut/Outside"s}, {"refusal", "WARP_NG_HUT"s}}),
    };
    hut.map.layers.push_back(doors);
    // The island comes first; tests rename it as world[0].
    return {isle, hut};
}

TEST(WorldCheck, TheShippedWorldHoldsUp) {
    const TextTable strings = Table("GillboundStrings.csv");
    const TextTable messages = Table("GillboundMessageStrings.csv");
    // Printing the list on failure names every fault at once, not just their number.
    const std::vector<std::string> faults = CheckWorldFile(kContent / "maps" / "islands.world", {strings, messages});
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Golden frogs bite only on the frog rod, which no shop sells and no recipe makes: one chest
// somewhere in the world holds it, and only one.
TEST(WorldCheck, OneChestOfTheShippedWorldHoldsTheFrogRod) {
    const gb::WorldLoadResult world = gb::load_tiled_world(kContent / "maps" / "islands.world");
    std::vector<std::string> holders;
    for (const gb::WorldMapEntry& entry : world.maps) {
        const gb::MapLoadResult loaded = gb::load_tiled_map(kContent / "maps" / entry.file);
        // Stops at the first map that does not load, since a chest in it would be left out of the
        // count.
        ASSERT_TRUE(loaded.map) << entry.file;
        for (const gb::TiledLayer& layer : loaded.map->layers)
            for (const gb::TiledObject& o : layer.objects)
                if (o.type == "Chest" && o.properties.string_or("rod", "") == "R09_FLOG") holders.push_back(o.name);
    }
    EXPECT_EQ(holders.size(), 1u) << ::testing::PrintToString(holders);
}

TEST(WorldCheck, EachFaultIsFoundAndNamesItsMapAndObject) {
    using namespace std::string_literals;
    // The anchors the story needs are not in this small world; their faults are left out here.
    const auto story = [](const std::string& fault) {
        // These faults are recognised by their wording, so a change to those messages must be made
        // here too.
        return fault.find("the story needs") != std::string::npos || fault.find("the map is missing") != std::string::npos;
    };
    const auto check = [&](const std::vector<PlacedMap>& world) {
        CheckTexts texts;
        std::vector<std::string> faults;
        for (const std::string& f : CheckWorld(world, texts.view()))
            if (!story(f)) faults.push_back(f);
        return faults;
    };
    // The unspoiled world must give no fault at all; otherwise a case below could pass on a fault
    // that was there before it spoiled anything.
    ASSERT_EQ(check(SmallWorld()), std::vector<std::string>{});

    struct Case {
        const char* fault;
        std::function<void(std::vector<PlacedMap>&)> spoil;
    };
    // Each case changes a fresh world just enough to break one rule. The start at (8, 8) lies in
    // tile (0, 0), which is sea and so blocked on foot. Spawn1 at (80, 40) lies in tile (5, 2), on
    // land. Hut_Exit pointed at Hut_Entry keeps a valid destination but stays inside the hut, so
    // no way leads back to the island.
    const Case cases[] = {
        {"ISLE: Door_Hut: destination \"Nowhere\" names no object",
         [](auto& w) { Find(w, "Door_Hut")->properties.set("destination", "Nowhere"s); }},
        {"ISLE: Door_Hut: destination \"Hut_Entry\" is not on walkable ground",
         [](auto& w) { Find(w, "Hut_Entry")->position = {8, 8}; }},
        {"ISLE: Door_Hut: destination \"Hut_Entry\" is not on water a ship can sail",
         [](auto& w) { Find(w, "Door_Hut")->properties.set("ride", "RIDEON"s); }},
        {"ISLE: Door_Hut: no passage of HUT leads back",
         [](auto& w) { Find(w, "Hut_Exit")->properties.set("destination", "Hut_Entry"s); }},
        {"HUT: Hut_Exit: refusal \"WARP_NG_SHED\" is no key of the message table",
         [](auto& w) { Find(w, "Hut_Exit")->properties.set("refusal", "WARP_NG_SHED"s); }},
        {"ISLE: PlayerStart: the start position is inside a solid",
         [](auto& w) { Find(w, "PlayerStart")->position = {8, 8}; }},
        {"ISLE: North: stage_name \"SEA_999\" is no key of the text table",
         [](auto& w) { Find(w, "North")->properties.set("stage_name", "SEA_999"s); }},
        {"ISLE: SUB_01: golden_frog_index 3 is taken by ISLE: MAIN_01",
         [](auto& w) { Find(w, "SUB_01")->properties.set("golden_frog_index", 3); }},
        {"ISLE: SUB_01: golden_frog_index 24 is outside 0..23",
         [](auto& w) { Find(w, "SUB_01")->properties.set("golden_frog_index", 24); }},
        {"ISLE: MAIN_01: spawn point MAIN_01/Spawn1 is not in fishable water inside the area",
         [](auto& w) { Find(w, "MAIN_01/Spawn1")->position = {5 * T, 40}; }},
        {"ISLE: MAIN_01: spawn point MAIN_01/Spawn2 is missing",
         [](auto& w) { Find(w, "MAIN_01/Spawn2")->name = "MAIN_01/Spawn3"; }},
        {"ISLE: Chest_B: chest_id MAP06_ID01 is taken by ISLE: Chest_A",
         [](auto& w) { Find(w, "Chest_B")->properties.set("chest_id", "MAP06_ID01"s); }},
        {"ISLE: Chest_A: a chest never holds the first knife, which the story sells",
         [](auto& w) { Find(w, "Chest_A")->properties.set("knife", "N01_NORMAL"s); }},
        {"ISLE: Pepole_Gen: name_key \"MAP_ID99_NAME_PP01\" is no person-name key",
         [](auto& w) { Find(w, "Pepole_Gen")->properties.set("name_key", "MAP_ID99_NAME_PP01"s); }},
        {"ISLE: Pepole_Gen: line \"MAP_PP99_1\" is no key of the message table",
         [](auto& w) { Find(w, "Pepole_Gen")->properties.set("lines", "MAP_PP01_1 LAFU;MAP_PP99_1 NORMAL"s); }},
        {"ISLE: Pepole_Gen: the person has no line",
         [](auto& w) { Find(w, "Pepole_Gen")->properties.set("lines", " ; "s); }},
        {"ISLE: Pepole_Gen: the person stands inside a solid",
         [](auto& w) { Find(w, "Pepole_Gen")->position = {8, 8 * T}; }},
        {"ISLE: MAIN_01: the area holds no fishable water",
         [](auto& w) { w[0].map.layers[2] = Tiles("FishWater", 12, 12, [](int c, int) { return c >= 9; }); }},
        // Water everywhere and the hero nowhere near: land only in the far east, no sea to sail.
        {"ISLE: MAIN_01: no fishable water within 5 units of ground or sea the hero can stand on",
         [](auto& w) {
             // Only column 11 can be walked and no tile can be sailed, while columns 0 to 10 are
             // fishable. The west area ends at column 2, so eight whole tiles lie between it and
             // the nearest ground.
             w[0].map.layers[0] = Tiles("LandBlock", 12, 12, [](int c, int) { return c < 11; });
             w[0].map.layers[1] = Tiles("ShipBlock", 12, 12, [](int, int) { return true; });
             w[0].map.layers[2] = Tiles("FishWater", 12, 12, [](int c, int) { return c < 11; });
             // The start and the door's outside move to column 11 with the land, since their old
             // places are now blocked.
             Find(w, "PlayerStart")->position = {11 * T + 8, 8};
             Find(w, "Door_Hut/Outside")->position = {11 * T + 8, 40};
             Find(w, "SUB_01")->size = {};  // a point: no area to judge
         }},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so no damage carries over to the next.
        std::vector<PlacedMap> world = SmallWorld();
        c.spoil(world);
        const std::vector<std::string> faults = check(world);
        // The whole message must match, with map, object and value, but other faults may stand
        // beside it: one change can break several rules.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
            << c.fault << "\nfound: " << ::testing::PrintToString(faults);
    }
}

TEST(WorldCheck, AStoryAnchorMissingFromItsMapIsFound) {
    std::vector<PlacedMap> world = SmallWorld();
    // Under this name the island is held to the story's anchors, which the small world does not
    // have.
    world[0].map.properties.set("name", std::string("FIRSTISLAND"));
    CheckTexts texts;
    const std::vector<std::string> faults = CheckWorld(world, texts.view());
    EXPECT_NE(std::find(faults.begin(), faults.end(), "FIRSTISLAND: m_CP1_5_GoalPos, which the story needs, is missing"),
              faults.end())
        << ::testing::PrintToString(faults);
    // When the whole map is absent, the message names the map together with the anchor that should
    // be in it.
    EXPECT_NE(std::find(faults.begin(), faults.end(), "House1: the map is missing, and House1_Bed with it"),
              faults.end());
}

// The story may show or hide a whole tile layer by its name (the port's market): such a layer
// stands for its anchor as an object would.
TEST(WorldCheck, ALayerOfTheAnchorsNameStandsForIt) {
    // Runs once without the layer, where the fault must appear, and once with it, where it must
    // not. The first run shows that the rule applies to this map at all.
    const std::string fault = "THE_PADOC: m_ItemBazzer, which the story needs, is missing";
    for (const bool with_layer : {false, true}) {
        std::vector<PlacedMap> world = SmallWorld();
        world[0].map.properties.set("name", std::string("THE_PADOC"));
        // Not one cell is filled: the layer's name is enough to stand for the anchor.
        if (with_layer) world[0].map.layers.push_back(Tiles("m_ItemBazzer", 4, 4, [](int, int) { return false; }));
        CheckTexts texts;
        const std::vector<std::string> faults = CheckWorld(world, texts.view());
        EXPECT_EQ(std::find(faults.begin(), faults.end(), fault) != faults.end(), !with_layer)
            << ::testing::PrintToString(faults);
    }
}

}  // namespace
}  // namespace gb::game

namespace gb::game {
namespace {

// The first island's ferry route to Cossack, laid out in the small world's sea (columns 0 to 2
// and 9 to 11), with the quay's stops on its land; each case spoils one thing.
TEST(WorldCheck, AFerryRouteMustEndEachLegOverWaterAndTheLastAtTheBerth) {
    // The points of the route are found by name, this one followed by a slash and the leg's
    // number, 0 to 4.
    const std::string route = "FIRSTISLAND_ShipRoute_Cossack";
    // The middle of column 1 in row r, in the west sea: row 1 gives (24, 24). The point named land
    // is in tile (5, 5), where the hero can walk and no ship can sail.
    const auto sea = [](int r) { return gb::Vec2{1 * T + 8, static_cast<float>(r * T + 8)}; };
    const gb::Vec2 land{5 * T + 8, 5 * T + 8};
    struct Case {
        const char* what;
        std::function<void(std::vector<PlacedMap>&)> spoil;
        std::string fault;  // empty: none of the ferry's
    };
    // The first case is the control, with the route unspoiled. The berth lies in row 10, so moving
    // the last leg to row 9 keeps it over water and breaks only the rule about the berth. A stop
    // in row 6 of the sea is blocked for walkers.
    const Case cases[] = {
        {"sound", [](std::vector<PlacedMap>&) {}, ""},
        {"leg on land", [&](std::vector<PlacedMap>& w) { Find(w, route + "/2")->position = land; },
         "FIRSTISLAND: " + route + "/2: the leg ends where no ship sails"},
        {"leg missing", [&](std::vector<PlacedMap>& w) { Find(w, route + "/3")->name = "stray"; },
         "FIRSTISLAND: " + route + "/3, a leg's end of the ferry, is missing"},
        {"last off the berth", [&](std::vector<PlacedMap>& w) { Find(w, route + "/4")->position = sea(9); },
         "FIRSTISLAND: " + route + "/4: the route's last leg ends away from the destination's berth"},
        {"stop in the sea", [&](std::vector<PlacedMap>& w) { Find(w, "FIRSTISLAND_Quay_StopPos_Player")->position = sea(6); },
         "FIRSTISLAND: FIRSTISLAND_Quay_StopPos_Player: the ferry's walkers stop inside a solid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<PlacedMap> world = SmallWorld();
        world[0].map.properties.set("name", std::string("FIRSTISLAND"));
        // A reference into this world's last layer, so what is pushed here is what the check sees.
        std::vector<gb::TiledObject>& objects = world[0].map.layers.back().objects;
        objects.push_back(Obj("Cossack_ShipBerth", "", sea(10)));
        objects.push_back(Obj(route, "", sea(1)));
        // Legs 0 to 3 end in rows 2 to 5, one tile further each time; leg 4 goes on to row 10,
        // exactly where the berth was put.
        for (int leg = 0; leg < 5; ++leg)
            objects.push_back(Obj(route + "/" + std::to_string(leg), "", sea(leg == 4 ? 10 : 2 + leg)));
        for (const char* stop : {"FIRSTISLAND_Quay_StopPos_Player", "FIRSTISLAND_Quay_StopPos_Capten", "FIRSTISLAND_CaptenRestPos"})
            objects.push_back(Obj(stop, "", land));
        // Comes after the pushes, because the cases look up objects that were only just added.
        c.spoil(world);
        CheckTexts texts;
        const std::vector<std::string> faults = CheckWorld(world, texts.view());
        // The renamed island still lacks other story anchors, so even the sound route gives a list
        // that is not empty. Only faults that name the route or speak of the walkers' stops count
        // here.
        const auto about_route = [&](const std::string& f) {
            return f.find(route) != std::string::npos || f.find("the ferry's walkers stop") != std::string::npos;
        };
        // The sound case asks for no ferry fault at all; the others ask for their exact message
        // among the rest.
        if (c.fault.empty())
            EXPECT_EQ(std::count_if(faults.begin(), faults.end(), about_route), 0) << ::testing::PrintToString(faults);
        else
            EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end())
                << ::testing::PrintToString(faults);
    }
}

}  // namespace
}  // namespace gb::game
