/*
 * Loads the small map from the fixture, builds it into a scene through build_map and looks at the
 * resulting objects. Tiled counts pixels with y downwards from the top left, while the scene uses
 * units of 16 pixels with y upwards, so the positions checked here are converted ones. Tile layers
 * become objects with a TileLayer, collision layers become box colliders, and map objects become
 * named objects with colliders and properties. Faults in single objects end up in the result's
 * problems and do not stop the build.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/world/map_builder.h"
#include "engine/world/map_object_properties.h"
#include "engine/world/tile_layer.h"
#include "tests/engine/tiled_fixture.h"

namespace gb {
namespace {

using nlohmann::json;

// The tiny map built into a scene: 3 x 2 tiles, so its top edge is at y = 2.
struct Built {
    // The engine owns the objects that result.root and the references from at() point to, so a
    // Built has to outlive them all.
    Engine engine;
    MapBuildResult result;

    explicit Built(const json& map = test::tiny_map()) {
        const MapLoadResult loaded = test::load_tiny(map);
        // A constructor cannot use ASSERT, which returns from its function. The exception ends the
        // test instead and shows the first load error.
        if (!loaded.ok()) throw std::runtime_error(loaded.errors.front());
        // The lambda holds references to the local loaded map and to this, so it has to run before
        // the constructor returns.
        engine.build_scene("Fixture", [&](Engine& e) { result = build_map(e, *loaded.map); });
        engine.run_frame();
    }
    // Finds an object by its path from the root's name down. A wrong path throws with the path in
    // its text, so tests can use the result without a null check.
    Object& at(const char* path) {
        Object* found = engine.find(path);
        if (!found) throw std::runtime_error(std::string("nothing at ") + path);
        return *found;
    }
    // Colliders under the point, as "object@layer" in creation order.
    std::vector<std::string> hits(Vec2 point, uint32_t layers = ~uint32_t{0}) {
        std::vector<std::string> out;
        // Bit n of the mask selects layer n, and the default has all 32 bits set. A trigger gets a
        // "t" at the end, as in "Rock@4t".
        for (Collider2D* c : engine.physics().overlap_point(point, layers))
            out.push_back(c->object().name() + "@" + std::to_string(c->object().layer()) +
                          (c->is_trigger() ? "t" : ""));
        return out;
    }
};

// Compares x and y only; z is ignored.
void expect_near(Vec3 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(TiledBuilder, TileLayersCarryTheirCellsForDrawingWithYUp) {
    Built built;
    Object& root = *built.result.root;
    EXPECT_EQ(root.name(), "TINY");
    EXPECT_EQ(root.get_component<MapObjectProperties>()->properties().get_int("island"), 7);
    Object& ground = built.at("TINY/Ground");
    expect_near(ground.position(), {0, 2}, "a tile layer sits at its grid's top-left corner");
    const TileLayer& tiles = *ground.get_component<TileLayer>();
    EXPECT_EQ(tiles.columns(), 3);
    EXPECT_EQ(tiles.rows(), 2);
    EXPECT_EQ(tiles.tile_size(), (Vec2{1, 1})) << "16 pixels are one unit";
    EXPECT_EQ(*tiles.sprite_at(0, 0), "tiles/test/sand");
    EXPECT_EQ(*tiles.sprite_at(1, 0), "tiles/test/sea");
    // An empty cell inside the grid and a cell outside it both give null, so a caller need not
    // check the range first.
    EXPECT_EQ(tiles.sprite_at(2, 0), nullptr);
    EXPECT_EQ(tiles.sprite_at(5, 5), nullptr);
    EXPECT_TRUE(tiles.cell(0, 1).flip_x);
    EXPECT_FALSE(tiles.cell(0, 0).flip_x);
    EXPECT_EQ(tiles.sprites().size(), 2u) << "each sprite name is kept once";
    EXPECT_FLOAT_EQ(tiles.opacity(), 0.5f);
    // Cell positions are relative to the layer's top left corner, and rows run downwards: row 1
    // spans y from -1 to -2, with its centre at -1.5.
    EXPECT_EQ(tiles.cell_center(1, 1), (Vec2{1.5f, -1.5f}));
    // 2.2 falls in column 2, and 0.3 below the top edge is still row 0. With y at +0.3 the point
    // is above the grid and there is no cell.
    EXPECT_EQ(tiles.cell_at({2.2f, -0.3f}), (CellIndex{2, 0}));
    EXPECT_EQ(tiles.cell_at({2.2f, 0.3f}), std::nullopt) << "above the grid";
    EXPECT_TRUE(tiles.visible());
    // A hidden layer is still built with its cells; only its visible flag is off.
    EXPECT_FALSE(built.at("TINY/Walls").get_component<TileLayer>()->visible()) << "hidden in the editor";
}

TEST(TiledBuilder, CollisionLayersBecomeMergedSolidsOnTheirPhysicsLayer) {
    Built built;
    // The solids hang in a child of the tile layer, named after the physics layer number.
    Object& walls = built.at("TINY/Walls/Collision_3");
    EXPECT_EQ(walls.layer(), 3);
    std::vector<BoxCollider2D*> boxes;
    walls.get_components_in_children(boxes);
    ASSERT_EQ(boxes.size(), 1u) << "the two cells of the right column make one box";
    EXPECT_EQ(boxes[0]->size(), (Vec2{1, 2}));
    EXPECT_FALSE(boxes[0]->is_trigger());
    const uint32_t layer_3 = 1u << 3;
    // The two points lie in the lower and the upper cell of the column. Each finds a single
    // collider, as one merged box covers both.
    EXPECT_EQ(built.hits({2.5f, 0.2f}, layer_3), (std::vector<std::string>{"Collision_3@3"}));
    EXPECT_EQ(built.hits({2.5f, 1.8f}, layer_3), (std::vector<std::string>{"Collision_3@3"}));
    EXPECT_TRUE(built.hits({1.5f, 0.5f}, layer_3).empty());
}

TEST(TiledBuilder, MapObjectsAreNamedTaggedAndPlacedAtTheirShapes) {
    Built built;
    Object& pool = built.at("TINY/Marks/Pool");
    EXPECT_EQ(pool.tag(), "FishArea") << "the class is the tag";
    EXPECT_EQ(pool.layer(), 4);
    expect_near(pool.position(), {2.0f, 1.5f}, "a rectangle's object sits at its centre");
    const auto& props = *pool.get_component<MapObjectProperties>();
    EXPECT_EQ(props.type(), "FishArea");
    EXPECT_EQ(props.properties().get_float("depth"), 2.5f);
    // With its centre at (2, 1.5) and a size of 2 x 1, the pool covers x from 1 to 3 and y from 1
    // to 2. The first point is inside, while x = 0.5 is left of it.
    EXPECT_TRUE(props.contains({2.9f, 1.1f}));
    EXPECT_FALSE(props.contains({0.5f, 1.5f}));
    auto* box = pool.get_component<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->is_trigger()) << "the layer says trigger";
    EXPECT_EQ(box->size(), (Vec2{2, 1}));

    Object& spawn = built.at("TINY/Marks/Pool/Spawn0");
    EXPECT_EQ(spawn.parent(), &pool) << "a name with a slash hangs under its parent";
    // This is the world position. Under a parent at (2, 1.5) the local one has to become (0.5, 0),
    // or the object would be shifted by its parent.
    expect_near(spawn.position(), {2.5f, 1.5f}, "keeping where the map put it");
    EXPECT_EQ(spawn.get_component<Collider2D>(), nullptr) << "points have no shape to collide with";

    Object& start = built.at("TINY/Marks/Start");
    EXPECT_EQ(start.tag(), "Anchor");
    expect_near(start.position(), {0.5f, 0.5f}, "a point sits where it is");

    Object& shore = built.at("TINY/Marks/Shore");
    auto* edge = shore.get_component<EdgeCollider2D>();
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(edge->is_trigger()) << "the object's own property wins over its layer's";
    // Edge points are relative to the object, so the first one is (0, 0) wherever the line lies in
    // the map.
    EXPECT_EQ(edge->points(), (std::vector<Vec2>{{0, 0}, {3, 0}}));
    expect_near(shore.position(), {0, 0}, "a polyline's object sits at its first point");

    Object& rock = built.at("TINY/Marks/Rock");
    auto* circle = rock.get_component<CircleCollider2D>();
    ASSERT_NE(circle, nullptr) << "a round ellipse is a circle";
    EXPECT_FLOAT_EQ(circle->radius(), 0.5f);
    // The query covers all layers, so it also shows that no second collider was made at this spot.
    EXPECT_EQ(built.hits({0.5f, 1.5f}), (std::vector<std::string>{"Rock@4t"}));
}

TEST(TiledBuilder, MissingParentsBecomeGroupsAndInactiveObjectsStayOff) {
    Built built;
    // Inactive objects can still be found by path. Only the mark itself is off; the group above it
    // stays active.
    Object& mark = built.at("TINY/Marks/Hidden/Deep/Mark");
    EXPECT_FALSE(mark.active_self());
    EXPECT_TRUE(built.at("TINY/Marks/Hidden").active_self());
    expect_near(mark.position(), {1.5f, 0.5f}, "groups sit at the layer's origin");
    EXPECT_TRUE(built.result.problems.empty());
}

TEST(TiledBuilder, RotationOffsetsSeveralLayersAndBadLayerNumbers) {
    json map = test::tiny_map();
    // Layer 2 is the object layer "Marks". The reference points into the map, so the assignment
    // below empties the layer in place and the layer's other settings stay.
    json& objects = map["layers"][2]["objects"];
    objects = json::array();
    objects.push_back(
        {{"id", 1}, {"name", "Turned"}, {"x", 0}, {"y", 0}, {"width", 32}, {"height", 16}, {"rotation", 90}});
    objects.push_back(
        {{"id", 2},
         {"name", "Both"},
         {"x", 32},
         {"y", 16},
         {"width", 16},
         {"height", 16},
         {"properties", {{{"name", "collision_layer"}, {"type", "string"}, {"value", "8, 20"}}}}});
    objects.push_back({{"id", 3},
                       {"name", "Far"},
                       {"x", 0},
                       {"y", 0},
                       {"width", 16},
                       {"height", 16},
                       {"properties", {{{"name", "collision_layer"}, {"type", "int"}, {"value", 40}}}}});
    objects.push_back(
        {{"id", 4},
         {"name", "Typo"},
         {"x", 0},
         {"y", 0},
         {"width", 16},
         {"height", 16},
         {"properties", {{{"name", "collision_layer"}, {"type", "string"}, {"value", "8,x"}}}}});
    // This gid is 2^31 + 2: in Tiled's format the highest bit means flipped horizontally, and the
    // rest, 2, names the tile.
    objects.push_back({{"id", 5}, {"x", 0}, {"y", 32}, {"width", 16}, {"height", 16}, {"gid", 2147483650u}});
    map["layers"][2]["offsetx"] = 16;
    Built built(map);

    Object& turned = built.at("TINY/Marks/Turned");
    // Turned a quarter clockwise about its top-left corner (the layer's offset adds one unit in x).
    expect_near(turned.position(), {0.5f, 1.0f}, "the centre turns with the shape");
    // A quarter turn clockwise is -90 degrees, reported as 360 - 90 = 270. The centre was 1 right
    // and 0.5 below the corner (1, 2); turned, it is 0.5 left and 1 below, at (0.5, 1).
    EXPECT_FLOAT_EQ(turned.rotation(), 270.0f) << "clockwise on screen is negative with y up";

    Object& both = built.at("TINY/Marks/Both");
    // The first number of "8, 20" goes to the object itself. A further one needs a child with its
    // own collider, because an object has only one layer.
    EXPECT_EQ(both.layer(), 8);
    ASSERT_NE(both.child("Collision_20"), nullptr);
    EXPECT_EQ(both.child("Collision_20")->layer(), 20);
    EXPECT_NE(both.child("Collision_20")->get_component<BoxCollider2D>(), nullptr);

    // Both objects are still built, only without a collider. For "8,x" the valid 8 is not used
    // either: one bad part rejects the whole list.
    EXPECT_EQ(built.at("TINY/Marks/Far").get_component<Collider2D>(), nullptr);
    EXPECT_EQ(built.at("TINY/Marks/Typo").get_component<Collider2D>(), nullptr);
    // Problems come in the order of the objects in the map, and the valid list of "Both" adds
    // none.
    ASSERT_EQ(built.result.problems.size(), 2u);
    EXPECT_NE(built.result.problems[0].find("object 'Far': collision layer 40 is outside 0 to 31"),
              std::string::npos);
    EXPECT_NE(built.result.problems[1].find("object 'Typo': collision_layer should be"), std::string::npos);

    // An object without a name is named after its id.
    Object& tile = built.at("TINY/Marks/Object_5");
    // The map's y of 32 pixels is the bottom edge, at y = 0. With the layer's offset the tile
    // covers x from 1 to 2 and y from 0 to 1.
    expect_near(tile.position(), {1.5f, 0.5f}, "a tile object's position is its bottom-left corner");
    const TileLayer& picture = *tile.get_component<TileLayer>();
    EXPECT_EQ(*picture.sprite_at(0, 0), "tiles/test/sea");
    EXPECT_TRUE(picture.cell(0, 0).flip_x);
    // In an ordinary tile layer the centre of the first cell would be (0.5, -0.5), measured from
    // the grid's corner.
    EXPECT_EQ(picture.cell_center(0, 0), (Vec2{0, 0})) << "the picture is centred on the object";
}

}  // namespace
}  // namespace gb
