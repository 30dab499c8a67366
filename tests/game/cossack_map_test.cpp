// Cossack as the story and the ferry use it: the landing path and the places where people stop
// are ground to walk on, the berth is water a ship can lie in, and both voyages' waypoints run
// the headings the captain steers, from the first island's berth to Cossack's and on to DADAN's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/engine.h"
#include "game/scenes/island_map.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using test::HERO_SOLIDS;
constexpr uint32_t SHIP_SOLIDS = 1u << 8;

class CossackMap : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine_ = new Engine;
        engine_->resources().set_content_dir(GB_CONTENT_DIR);
        engine_->build_scene("Game", [](Engine& e) {
            Object& camera = e.create_object("Main Camera");
            camera.add_component<Camera>();
            BuildWorldMaps(e, WORLD_FILE, camera);
        });
        engine_->run_frame();  // places every collider
    }
    static void TearDownTestSuite() { delete engine_; }

    // A named place of Cossack, on whichever of its object layers it lies.
    static Vec2 Place(const std::string& name) {
        for (const char* layer : {"Cossack/Anchors/", "Cossack/Doors/"}) {
            if (engine_->find(layer + name)) return At(layer + name);
        }
        ADD_FAILURE() << name << " is no place of Cossack";
        return {};
    }
    static Vec2 At(const std::string& path) {
        const Object* o = engine_->find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->position().xy() : Vec2{};
    }
    static bool Walkable(Vec2 p) { return engine_->physics().overlap_point(p, HERO_SOLIDS).empty(); }
    static bool Sailable(Vec2 p) { return engine_->physics().overlap_point(p, SHIP_SOLIDS).empty(); }

    static Engine* engine_;
};
Engine* CossackMap::engine_ = nullptr;

TEST_F(CossackMap, PeopleStopOnGroundAndTheShipLiesInWater) {
    for (const char* name :
         {"PlayerStart", "m_CP1_7_CossackRidePos", "m_CP1_7_CossackBridgePos", "m_CP1_7_CossackCaptenPos",
          "m_CP1_7_CossackBravePos", "m_CP1_7_CossackPlayerPos", "m_CP2_1_BravePos", "Cossack_Quay_BridgePos",
          "Cossack_Quay_RidePos", "Cossack_Quay_StopPos_Player", "Cossack_Quay_StopPos_Capten",
          "Cossack_CaptenRestPos", "Door_CossackShop/Outside", "Door_CossackHotel/Outside",
          "Door_CossackPeople/Outside"}) {
        EXPECT_TRUE(Walkable(Place(name))) << name;
    }
    // The hero waits beside the Brave at his place in town, a unit and a half to his left.
    EXPECT_TRUE(Walkable(Place("m_CP2_1_BravePos") - Vec2{1.5f, 0.0f}));
    for (const char* name : {"Cossack_ShipBerth", "m_CP1_7_CossackShipWaitPos", "Cossack_Quay_ShipWaitPos",
                             "Cossack_Quay/Board"}) {
        const Vec2 at = Place(name);
        EXPECT_FALSE(Walkable(at)) << name << " is out in the water";
        EXPECT_TRUE(Sailable(at)) << name << " is water a ship can lie in";
    }
    EXPECT_EQ(Place("m_CP1_7_ShipMovePosOya/4"), Place("Cossack_ShipBerth"));
}

TEST_F(CossackMap, TheVoyagesRunTheCaptainsHeadingsBetweenTheBerths) {
    struct Leg {
        float dx, dy;  // the heading's signs, y up
    };
    const Leg right{1, 0}, up{0, 1}, left{-1, 0}, down{0, -1}, down_right{1, -1};
    struct Voyage {
        std::string oya;
        Vec2 from;
        std::vector<Leg> legs;
    };
    const Voyage voyages[] = {
        {"Cossack/Anchors/m_CP1_7_ShipMovePosOya", At("FIRSTISLAND/Anchors/ShipBerth"), {right, up, right, up, left}},
        {"Cossack/Anchors/m_CP2_2_3_ShipMovePosOya", At("Cossack/Anchors/Cossack_ShipBerth"), {down_right, down}},
    };
    const auto sign = [](float v) { return v > 0.5f ? 1.0f : v < -0.5f ? -1.0f : 0.0f; };
    for (const Voyage& v : voyages) {
        Vec2 from = v.from;
        for (size_t i = 0; i < v.legs.size(); ++i) {
            const Vec2 to = At(v.oya + "/" + std::to_string(i));
            EXPECT_EQ(sign(to.x - from.x), v.legs[i].dx) << v.oya << " leg " << i;
            EXPECT_EQ(sign(to.y - from.y), v.legs[i].dy) << v.oya << " leg " << i;
            from = to;
        }
    }
    // The second voyage's last waypoint is where the ship lies at DADAN from then on: its berth.
    const Vec2 end = At("Cossack/Anchors/m_CP2_2_3_ShipMovePosOya/1");
    EXPECT_EQ(end, At("DADAN/Anchors/DADAN_ShipBerth"));
    EXPECT_TRUE(Sailable(end));
}

}  // namespace
}  // namespace gb::game
