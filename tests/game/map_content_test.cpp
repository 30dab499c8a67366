// The first island as shipped: it loads, draws only sprites that exist, and holds every place the
// game looks up by name, with fishing areas the hero can actually fish.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/render/sprite_library.h"
#include "engine/world/map_builder.h"
#include "engine/world/map_object_properties.h"
#include "engine/world/tiled_loader.h"
#include "tests/support/files.h"

namespace gb {
namespace {

using gb::test::kContent;
constexpr float kCastReach = 5.0f;  // the aiming marker stays within this distance of the hero
// Golden frog indices run from 0 to one below this, so 23 is the last valid one.
constexpr int kGoldenFrogs = 24;

// The map is loaded and built once for the whole suite, and the tests share the result. They
// should only read it, since a change made by one would be seen by those that run after it.
class FirstIsland : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        loaded_ = new MapLoadResult(load_tiled_map(kContent / "maps" / "FIRSTISLAND.tmj"));
        engine_ = new Engine;
        // The map is dereferenced only after a good load. If loading failed, the engine keeps no
        // island and SetUp stops each test before its body runs.
        if (loaded_->ok())
            engine_->build_scene("Game", [](Engine& e) { built_ = build_map(e, *loaded_->map); });
        engine_->run_frame();  // places every collider
    }
    static void TearDownTestSuite() {
        delete engine_;
        delete loaded_;
    }
    // Lists each loader error before the fatal check, so a broken map reports its causes and not
    // just that it failed. After a fatal failure here GoogleTest skips the test body, which is why
    // map() can dereference without a check.
    void SetUp() override {
        for (const std::string& error : loaded_->errors)
            ADD_FAILURE() << error;
        ASSERT_TRUE(loaded_->ok());
    }
    static const TiledMap& map() { return *loaded_->map; }
    static Object* find(const std::string& name) { return engine_->find("FIRSTISLAND/" + name); }
    // Tries the four layers in order and returns the first match, or null when none has it. The
    // name may be a path, so "m_CP1_3_GoalPos/Pepole" finds a child of a place.
    static Object* anywhere(const std::string& name) {
        for (const char* layer : {"FishAreas", "SeaAreas", "Doors", "Anchors"})
            if (Object* found = find(std::string(layer) + "/" + name)) return found;
        return nullptr;
    }
    static Vec2 at(const Object& object) { return object.position().xy(); }
    // Water counts as fishable where a trigger tagged FishArea covers the point; a solid collider
    // with that tag would not do.
    static bool fishable(Vec2 point) {
        for (Collider2D* c : engine_->physics().overlap_point(point))
            if (c->is_trigger() && c->tag() == "FishArea") return true;
        return false;
    }
    // Only colliders matched by this layer mask block the hero. Triggers such as doors can
    // therefore cover a point that is still walkable.
    static bool walkable(Vec2 point) { return engine_->physics().overlap_point(point, 1u << 3).empty(); }

    // Static because GoogleTest's suite-wide set-up is a static function that runs before any
    // fixture object exists.
    static MapLoadResult* loaded_;
    static Engine* engine_;
    static MapBuildResult built_;
};
MapLoadResult* FirstIsland::loaded_ = nullptr;
Engine* FirstIsland::engine_ = nullptr;
MapBuildResult FirstIsland::built_;

TEST_F(FirstIsland, LoadsAndBuildsWithoutComplaint) {
    // Loader warnings and builder problems are separate lists from separate steps, and a map can
    // load and still have something left out when it is built.
    EXPECT_TRUE(loaded_->warnings.empty());
    EXPECT_TRUE(built_.problems.empty());
    ASSERT_NE(built_.root, nullptr);
    EXPECT_EQ(built_.root->name(), "FIRSTISLAND");
    EXPECT_EQ(map().width, 48);
    EXPECT_EQ(map().height, 64);
    EXPECT_EQ(map().tile_width, 16);
}

TEST_F(FirstIsland, EveryTileNamesAnExistingSixteenPixelSprite) {
    SpriteLibrary library;
    ASSERT_TRUE(library.load_folder(kContent / "sprites").ok());
    // Gathers distinct sprite names from both painted cells and tile objects. Being a set, it
    // counts a sprite once however often it is placed.
    std::set<std::string> placed;
    for (const TiledLayer& layer : map().layers) {
        for (uint32_t cell : layer.cells)
            if (const TiledTile* tile = map().tile_for(cell)) placed.insert(tile->sprite);
        for (const TiledObject& object : layer.objects)
            if (object.shape == MapShape::Tile) placed.insert(map().tile_for(object.tile)->sprite);
    }
    EXPECT_GT(placed.size(), 40u);
    // Goes through the tiles of every tileset, not just the placed ones, so a tile nobody has
    // painted yet must also name a real sprite.
    for (const TiledTileset& tileset : map().tilesets)
        for (const TiledTile& tile : tileset.tiles) {
            const SpriteFrame* frame = library.sprite(tile.sprite);
            ASSERT_NE(frame, nullptr) << tile.sprite;
            EXPECT_EQ(frame->width, 16) << tile.sprite;
            EXPECT_EQ(frame->height, 16) << tile.sprite;
        }
}

TEST_F(FirstIsland, HoldsThePlacesTheStoryAndTheFieldLookUp) {
    for (const char* name :
         {"PlayerStart", "BraveStart", "m_CP1_3_GoalPos", "m_CP1_3_GoalPos/Pepole", "m_CP1_3_GoalPos/pos_Player",
          "m_CP1_3_TutorialMonsterShadow", "m_CP1_CaptenPos", "m_CP1_7_BridgePos", "m_CP1_7_RidePos", "m_CP1_7_ShipWaitPos_Firstisland",
          "ShipBerth", "m_CP1_7_GoalPosPepole", "Quay", "m_CP1_5_GoalPos", "CaveEntrance"})
        EXPECT_NE(anywhere(name), nullptr) << name;
    // These are the places that must stand on open ground. The berth, the cave and the fish shadow
    // are left out because they are checked on their own terms below.
    for (const char* name : {"PlayerStart", "m_CP1_3_GoalPos", "m_CP1_3_GoalPos/Pepole", "m_CP1_3_GoalPos/pos_Player",
                             "m_CP1_CaptenPos", "m_CP1_7_BridgePos", "m_CP1_5_GoalPos", "BraveStart"}) {
        const Object* place = anywhere(name);
        ASSERT_NE(place, nullptr) << name;
        EXPECT_TRUE(walkable(at(*place))) << name << " stands on ground the hero can reach";
    }
    const Object& spot = *anywhere("m_CP1_3_TutorialMonsterShadow");
    EXPECT_TRUE(fishable(at(spot)));
    // A length below 5 matches the strict comparison used in the search for casting spots further
    // down.
    EXPECT_LT((at(spot) - at(*anywhere("m_CP1_3_GoalPos/pos_Player"))).length(), kCastReach)
        << "the tutorial fish is within a cast of the hero's spot";
    EXPECT_FALSE(walkable(at(*anywhere("ShipBerth")))) << "the ship waits in the water";
    // The lookup finds inactive objects too, so this place can exist in the map and still be
    // switched off.
    EXPECT_FALSE(anywhere("CaveEntrance")->active_self()) << "kept for later";
    EXPECT_EQ(anywhere("Quay")->get_component<MapObjectProperties>()->properties().get_string("island"),
              "FIRSTISLAND");
}

TEST_F(FirstIsland, ThreeHouseDoorsNameTheirInsides) {
    // Collects the interior names so that two doors leading to the same one show up as a set
    // smaller than three.
    std::set<std::string> interiors;
    for (int house = 1; house <= 3; ++house) {
        const std::string name = "Door_House" + std::to_string(house);
        const Object* door = anywhere(name);
        ASSERT_NE(door, nullptr) << name;
        const auto* props = door->get_component<MapObjectProperties>();
        // Fatal, because the next line dereferences the optional value.
        ASSERT_TRUE(props->properties().get_string("interior")) << name;
        interiors.insert(*props->properties().get_string("interior"));
        auto* sensor = door->get_component<Collider2D>();
        ASSERT_NE(sensor, nullptr) << name;
        EXPECT_TRUE(sensor->is_trigger()) << name;
        EXPECT_TRUE(walkable(at(*door))) << name << ": the hero can step into the door";
        // Each door carries a child named Outside, which must be on walkable ground as well.
        const Object* outside = anywhere(name + "/Outside");
        ASSERT_NE(outside, nullptr) << name;
        EXPECT_TRUE(walkable(at(*outside))) << name;
    }
    EXPECT_EQ(interiors.size(), 3u);
}

TEST_F(FirstIsland, FishingAreasHoldThreeSpawnPointsInFishableWater) {
    std::set<int> frogs;
    // Names count from 01 but the stored index counts from 0: MAIN_01 must hold 0, MAIN_06 must
    // hold 5 and SUB_03 must hold 2. The index starts again in each layer, so it identifies an
    // area only together with area_layer.
    for (const auto& [layer, count] : {std::pair{"MAIN", 6}, std::pair{"SUB", 3}}) {
        for (int n = 1; n <= count; ++n) {
            const std::string name = std::string(layer) + (n < 10 ? "_0" : "_") + std::to_string(n);
            const Object* area = anywhere(name);
            ASSERT_NE(area, nullptr) << name;
            const auto& props = *area->get_component<MapObjectProperties>();
            EXPECT_EQ(props.properties().get_string("area_layer"), layer) << name;
            EXPECT_EQ(props.properties().get_int("area_index"), n - 1) << name;
            auto* sensor = area->get_component<Collider2D>();
            ASSERT_NE(sensor, nullptr) << name;
            EXPECT_TRUE(sensor->is_trigger()) << name;
            // The property is optional, and the range and duplicate checks apply only where it is
            // present.
            if (auto frog = props.properties().get_int("golden_frog_index")) {
                EXPECT_GE(*frog, 0) << name;
                EXPECT_LT(*frog, kGoldenFrogs) << name;
                // insert reports false in second when the number is already there, which names the
                // area that repeats a frog.
                EXPECT_TRUE(frogs.insert(*frog).second) << name << " shares its golden frog";
            }
            // The layer is a character pointer here, so it is made a string to compare the text
            // and not the address.
            EXPECT_EQ(props.properties().has("golden_frog_index"), std::string(layer) == "SUB")
                << name << ": on this island only the sub areas hold golden frogs";
            for (int i = 0; i < 3; ++i) {
                const Object* spawn = area->child("Spawn" + std::to_string(i));
                ASSERT_NE(spawn, nullptr) << name << " spawn " << i;
                const Vec2 p = at(*spawn);
                // Two separate tests: the point must lie in the area's own shape and also under a
                // fishing trigger, since an area may take in shore as well as water.
                EXPECT_TRUE(props.contains(p)) << name << " spawn " << i << " lies in its area";
                EXPECT_TRUE(fishable(p)) << name << " spawn " << i << " lies in fishable water";
            }
        }
    }
    // Three sub areas with one frog each, all different, give exactly three.
    EXPECT_EQ(frogs.size(), 3u);
}

// Searches a grid around each spawn point for one spot where the hero could stand and cast. The
// spot must be in the same area, walkable and outside the fishing water.
TEST_F(FirstIsland, EverySpawnPointCanBeReachedByACastFromGroundInItsArea) {
    for (const char* name :
         {"MAIN_01", "MAIN_02", "MAIN_03", "MAIN_04", "MAIN_05", "MAIN_06", "SUB_01", "SUB_02", "SUB_03"}) {
        const Object* area = anywhere(name);
        ASSERT_NE(area, nullptr) << name;
        const auto& props = *area->get_component<MapObjectProperties>();
        for (int i = 0; i < 3; ++i) {
            const Vec2 spawn = at(*area->child("Spawn" + std::to_string(i)));
            bool reached = false;
            // Steps of 0.5 from -5 to 5 give 21 values per axis, and the search ends at the first
            // spot that fits.
            for (float dx = -kCastReach; dx <= kCastReach && !reached; dx += 0.5f)
                for (float dy = -kCastReach; dy <= kCastReach && !reached; dy += 0.5f) {
                    const Vec2 stand = spawn + Vec2{dx, dy};
                    // The length check cuts the square grid down to a circle. An offset of (3, 4)
                    // is exactly 5 long and is refused, while (3, 3.5) is about 4.6 and passes.
                    reached = Vec2{dx, dy}.length() < kCastReach && props.contains(stand) &&
                              walkable(stand) && !fishable(stand);
                }
            EXPECT_TRUE(reached) << name << " spawn " << i;
        }
    }
}

TEST_F(FirstIsland, SeaAreaSensorsNameTheirStage) {
    int sensors = 0;
    for (const auto& child : find("SeaAreas")->children()) {
        const auto* props = child->get_component<MapObjectProperties>();
        ASSERT_NE(props, nullptr);
        EXPECT_EQ(props->type(), "SeaArea");
        EXPECT_TRUE(props->properties().get_string("stage_name")) << child->name();
        ASSERT_NE(child->get_component<Collider2D>(), nullptr);
        EXPECT_TRUE(child->get_component<Collider2D>()->is_trigger());
        ++sensors;
    }
    // The checks above sit inside a loop, so an empty layer would pass them all; this count
    // prevents that.
    EXPECT_GE(sensors, 4);
    EXPECT_NE(find("SeaAreas/LAND_201_FIRSTLAND"), nullptr);
}

TEST_F(FirstIsland, TheHeroStartsOnLandThatWaterSurrounds) {
    const Vec2 start = at(*anywhere("PlayerStart"));
    EXPECT_TRUE(walkable(start));
    EXPECT_FALSE(fishable(start));
    // Half a unit in from each edge is the middle of a corner tile, as the map is 48 by 64 tiles
    // and one tile is one unit. Sea there must both block walking and allow fishing.
    for (const Vec2 corner : {Vec2{0.5f, 0.5f}, Vec2{47.5f, 63.5f}, Vec2{0.5f, 63.5f}, Vec2{47.5f, 0.5f}}) {
        EXPECT_FALSE(walkable(corner)) << "the map's edge is sea";
        EXPECT_TRUE(fishable(corner));
    }
}

}  // namespace
}  // namespace gb
