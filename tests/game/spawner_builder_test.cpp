// The fishing pieces on the shipped first island, and on maps whose area data is damaged.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/world/map_builder.h"
#include "engine/world/tiled_loader.h"
#include "game/field/aim_marker.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/fishing_float.h"
#include "game/field/fishing_world_builder.h"
#include "game/field/hero_builder.h"
#include "game/scenes/scene_store_binding.h"
#include "tests/game/spawner_fixture.h"
#include "tests/support/files.h"

namespace gb::game {
namespace {

using gb::test::kContent;

TEST(SpawnerBuilder, TheFirstIslandsAreasReportTheHeroAndNameTheirGoldenFrogArea) {
    const gb::MapLoadResult loaded = gb::load_tiled_map(kContent / "maps" / "FIRSTISLAND.tmj");
    ASSERT_TRUE(loaded.ok());
    gb::Engine e;
    FishingWorld world;
    gb::Object* hero = nullptr;
    e.build_scene("Game", [&](gb::Engine& engine) {
        engine.create_object("Systems").add_component<SceneStoreBinding>(engine.save());
        gb::Object* root = gb::build_map(engine, *loaded.map).root;
        world = BuildFishingAreas(engine, *root);
        hero = &engine.create_object("Hero");
        hero->set_tag("Player");
        // Far from the area used below, so that entering it later is a real change. The same spot
        // serves as the open sea at the end.
        hero->set_position({-50.0f, -50.0f, 0.0f});
        hero->add_component<gb::Rigidbody2D>();
        hero->add_component<gb::CircleCollider2D>(0.3f);
    });
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(world.problems.empty()) << world.problems.front();
    // Map names count from 1 while the objects in the scene count from 0, hence SUB/1 for SUB_02.
    gb::Object* sub2 = e.find("FIRSTISLAND/FishAreaSenser_0/SUB/1");
    ASSERT_NE(sub2, nullptr) << "SUB_02 is sub area 1";
    ASSERT_NE(sub2->child("2"), nullptr) << "its spawn points are 0..2";
    // The spawner's first tick comes at 2 s, so the area counts are read just after it.
    e.run_seconds(2.1);
    EXPECT_EQ(world.spawner->PUB_GetAreaCnt(true), 6);
    EXPECT_EQ(world.spawner->PUB_GetAreaCnt(false), 3);
    EXPECT_EQ(world.shadows.size(), 53u) << "25 a layer and 3 boss shadows";

    // Setting the position alone reports nothing; the frames run next let the area notice him.
    hero->set_position(sub2->position());
    e.run_seconds(0.1);
    EXPECT_EQ(world.spawner->PUB_GetNowAreaIdx(), 1) << "SUB_02 holds golden-frog area 1";
    // The draws are not scripted here, so the wait has to be long enough for several ticks to try
    // the area.
    e.run_seconds(40.0);
    ASSERT_TRUE(world.spawner->PUB_IsAlive(1, false));
    EXPECT_TRUE(world.spawner->PUB_GetShadow(1, false)->object().active_self()) << "shown to the hero";
    EXPECT_FALSE(world.spawner->PUB_GetShadow(0, false)->object().active_self()) << "the hero is not there";

    // A clearing switches the areas off and on: the area the hero stands in reports him again.
    world.spawner->PUB_Clear_FishShadow(false);
    // Checked without running a frame: the clearing hides the shadow within the call itself.
    EXPECT_FALSE(world.spawner->PUB_GetShadow(1, false)->object().active_self());
    // The hero is not moved in between, so the shadow can only come back if the area reports him
    // afresh.
    e.run_seconds(40.0);
    EXPECT_TRUE(world.spawner->PUB_GetShadow(1, false)->object().active_self());

    // Aboard his ship the hero is reported too: sailing out hides the shadow, sailing back shows it.
    hero->set_tag("Ship");
    hero->set_position({-50.0f, -50.0f, 0.0f});
    // A shadow stays active until SHADOWOFF seconds have passed after the hero leaves, so the
    // check waits a little longer than that.
    e.run_seconds(FishMakerManager::SHADOWOFF + 0.1);
    EXPECT_FALSE(world.spawner->PUB_GetShadow(1, false)->object().active_self()) << "the ship left";
    hero->set_position(sub2->position());
    e.run_seconds(0.1);
    EXPECT_TRUE(world.spawner->PUB_GetShadow(1, false)->object().active_self()) << "the ship came back";
}

TEST(SpawnerBuilder, DamagedAreaDataIsReportedAndLeftOut) {
    gb::Engine e;
    FishingWorld world;
    e.build_scene("Game", [&](gb::Engine& engine) {
        gb::Object& map = engine.create_object("ISLAND");
        gb::MapProperties island;
        // The island number sits on the map's root object. The last part of this test leaves it
        // out and gets a problem report instead of fish.
        island.set("island", 0);
        map.add_component<gb::MapObjectProperties>("", island);
        // Adds one area as a child of the map, with the three properties an area is read from; -1
        // stands for no golden frog.
        auto area = [&](const char* name, const char* layer, int index, int frog) {
            gb::Object& o = engine.create_object(name, &map);
            gb::MapProperties p;
            p.set("area_layer", std::string(layer));
            p.set("area_index", index);
            p.set("golden_frog_index", frog);
            o.add_component<gb::MapObjectProperties>("FishShadowArea", p);
        };
        area("MAIN_01", "MAIN", 0, -1);
        area("MAIN_02", "MAIN", 0, -1);   // index used twice
        area("MAIN_03", "DEEP", 1, -1);   // no such layer
        area("MAIN_04", "MAIN", 25, -1);  // past the last shadow
        area("SUB_01", "SUB", 0, 24);     // past the last golden-frog key
        world = BuildFishingAreas(engine, map);
    });
    // One problem each for MAIN_02, MAIN_03, MAIN_04 and SUB_01; MAIN_01 is accepted.
    EXPECT_EQ(world.problems.size(), 4u);
    e.run_seconds(2.1);
    EXPECT_EQ(world.spawner->PUB_GetAreaCnt(true), 1);
    // SUB_01 still counts: a bad golden-frog index is reported but does not cost the area itself.
    EXPECT_EQ(world.spawner->PUB_GetAreaCnt(false), 1);

    gb::Engine plain;
    plain.build_scene("Game", [&](gb::Engine& engine) {
        // Replaces the whole result, so from here the problems and the spawner are those of the
        // second engine.
        world = BuildFishingAreas(engine, engine.create_object("NoIsland"));
    });
    EXPECT_EQ(world.problems.size(), 1u) << "a map without its island holds no fish";
    plain.run_seconds(30.0);
    // The spawner exists even without an island, so it can be asked and answers 0.
    EXPECT_EQ(world.spawner->PUB_GetAreaCnt(true), 0);
}

TEST(SpawnerBuilder, TheHerosFloatZonesAndMarkerGetTheirBehaviour) {
    gb::Engine e;
    e.resources().set_content_dir(GB_CONTENT_DIR);  // the hero's animator controllers
    FishingFloat attached;
    e.build_scene("Game", [&](gb::Engine& engine) {
        // The hero comes first because AttachFishingFloat looks for pieces that are already in the
        // scene, as the bare engine below shows.
        BuildHero(engine, nullptr, HeroLinks{});
        attached = AttachFishingFloat(engine);
    });
    EXPECT_TRUE(attached.problems.empty()) << attached.problems.front();
    using ShadowKind = UkiController::EN_KIND_UKI;
    ASSERT_NE(attached.zones[0], nullptr);
    EXPECT_EQ(attached.zones[0]->object().name(), "UkiHit");
    EXPECT_EQ(attached.zones[0]->m_KINDUki, ShadowKind::HIT);
    EXPECT_EQ(attached.zones[2]->m_KINDUki, ShadowKind::ESCAPE);
    ASSERT_NE(attached.marker, nullptr);
    EXPECT_EQ(attached.marker->object().layer(), FISH_WATER_LAYER);

    gb::Engine bare;
    // The assignment discards the earlier result, so the count below holds only the problems of
    // the scene without a hero.
    bare.build_scene("Game", [&](gb::Engine& engine) { attached = AttachFishingFloat(engine); });
    EXPECT_EQ(attached.problems.size(), 4u) << "three zones and the marker missing, reported";
}

}  // namespace
}  // namespace gb::game
