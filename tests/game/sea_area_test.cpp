// The sea-area sensors of the first island name the place the hero crosses into.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/world/map_builder.h"
#include "engine/world/map_object_properties.h"
#include "engine/world/tiled_loader.h"
#include "game/field/sea_area_builder.h"
#include "game/field/sea_area_senser.h"
#include "tests/support/physics_fixture.h"

namespace gb::game {
namespace {

// Stands in for the island-name banner: records the names it is asked to show.
class BannerProbe : public gb::Component {
public:
    // The method is bound by name and takes the place as a number, so the sensors can reach this
    // probe as they would the banner.
    BannerProbe() : Component("StageNameView") {
        bind_method_int("PUB_AreaSenser", [this](int name) { shown.push_back(name); });
    }
    std::vector<int> shown;
};

TEST(SeaArea, TheHeroCrossingIntoASeaAreaHasItsNameShownWhileFishAndFloatsDoNot) {
    const gb::MapLoadResult loaded =
        gb::load_tiled_map(std::filesystem::path(GB_CONTENT_DIR) / "maps" / "FIRSTISLAND.tmj");
    ASSERT_TRUE(loaded.ok());
    gb::Engine e;
    SeaAreas seas;
    BannerProbe* banner = nullptr;
    gb::Object *ship = nullptr, *shadow = nullptr;
    e.build_scene("Game", [&](gb::Engine& engine) {
        banner = &engine.create_object("StageNameTag").add_component<BannerProbe>();
        gb::Object* root = gb::build_map(engine, *loaded.map).root;
        // The sensors are attached while the scene is being built, once the map's objects exist,
        // and report to the probe created just before.
        seas = AttachSeaAreaSensers(*root, banner);
        // Both movers wait at the same spot, away from the area under test, and differ in their
        // tag: that alone decides whether a crossing counts.
        ship = &gb::test::make_tagged_mover(engine, "Ship", {-20.0f, -20.0f, 0.0f});
        shadow = &gb::test::make_tagged_mover(engine, "Untagged", {-20.0f, -20.0f, 0.0f});
    });
    EXPECT_TRUE(seas.problems.empty());
    EXPECT_EQ(seas.sensers.size(), 5u);
    gb::Object* sea = e.find("SEA_203");
    ASSERT_NE(sea, nullptr);
    const gb::Vec3 south = sea->position();
    // The two enter SEA_203 together at the same point, 5 to the right of the object's position
    // and 2 below it.
    shadow->set_position({south.x + 5.0f, south.y - 2.0f, 0.0f});
    ship->set_position({south.x + 5.0f, south.y - 2.0f, 0.0f});
    e.run_seconds(0.1);
    // The whole list is compared, so a second entry, whether from the untagged mover or from a
    // repeated report of the ship, would fail the test.
    EXPECT_EQ(banner->shown, std::vector<int>{static_cast<int>(EN_STAGE_NAME::SEA_203)});
}

TEST(SeaArea, AnAreaWithoutAKnownNameIsReportedAndGetsNoSensor) {
    gb::Engine e;
    SeaAreas seas;
    e.build_scene("Game", [&](gb::Engine& engine) {
        gb::Object& map = engine.create_object("ISLAND");
        gb::MapProperties bad;
        bad.set("stage_name", std::string("SEA_999"));
        engine.create_object("Nowhere", &map).add_component<gb::MapObjectProperties>("SeaArea", bad);
        // No banner is needed here: the area's name is unknown, so no sensor is made that could
        // call one.
        seas = AttachSeaAreaSensers(map, nullptr);
    });
    EXPECT_TRUE(seas.sensers.empty());
    ASSERT_EQ(seas.problems.size(), 1u);
    // The problem text has to quote the bad name, so that whoever edits the map can find the area.
    EXPECT_NE(seas.problems[0].find("SEA_999"), std::string::npos);
}

}  // namespace
}  // namespace gb::game
