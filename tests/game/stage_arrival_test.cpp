// Each stage as a player reaches it after a restart: the resume puts the hero on the stage's start,
// on ground he can walk, and the stage's own fish swim in its areas.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/world/map_object_properties.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/enum_names.h"
#include "game/scenes/island_map.h"
#include "tests/game/field_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using test::HERO_SOLIDS;
constexpr double FISH_WAIT_SECONDS = 12.0;  // spawn ticks come every 1 to 2.5 s, each area at even odds

Object* MapOf(Engine& engine, EN_ISLANDNUM island) {
    for (Object* map : MapRoots(engine)) {
        if (map->name() == NameOf(island)) return map;
    }
    return nullptr;
}

bool Walkable(Engine& engine, Vec2 at) { return engine.physics().overlap_point(at, HERO_SOLIDS).empty(); }

// A spot of the area the hero can stand on, scanning it a unit at a time.
std::optional<Vec2> GroundIn(Engine& engine, const MapObjectProperties& area) {
    const Vec2 centre = area.object().position().xy();
    const Vec2 half = area.shape().size * 0.5f;
    for (float y = -half.y + 0.5f; y < half.y; y += 1.0f) {
        for (float x = -half.x + 0.5f; x < half.x; x += 1.0f) {
            const Vec2 at{centre.x + x, centre.y + y};
            if (Walkable(engine, at)) return at;
        }
    }
    return std::nullopt;
}

// The main shadow shown inside the area, if any.
const Object* ShadowIn(Engine& engine, const MapObjectProperties& area) {
    const Object* shadows = engine.find("FishShadow_MAIN");
    if (!shadows) return nullptr;
    for (const auto& shadow : shadows->children()) {
        if (shadow->active_self() && area.contains(shadow->position().xy())) return shadow.get();
    }
    return nullptr;
}

TEST(StageArrival, TheResumedHeroStandsOnHisStagesStartOnGroundAndFindsItsFish) {
    const struct {
        EN_ISLANDNUM island;
        int finished;     // the last finished chapter the save holds
        bool makes_fish;  // by the stage's table of the spawner
    } stages[] = {
        {EN_ISLANDNUM::FIRSTISLAND, test::FieldFixture::LAST_CHAPTER, true},
        {EN_ISLANDNUM::Cossack, test::FieldFixture::LAST_CHAPTER, true},
        {EN_ISLANDNUM::DADAN, test::FieldFixture::LAST_CHAPTER, true},
        {EN_ISLANDNUM::MITURIN, test::FieldFixture::LAST_CHAPTER, true},
        {EN_ISLANDNUM::THE_PADOC, test::FieldFixture::LAST_CHAPTER, true},
        {EN_ISLANDNUM::AREA_I_TITEI, test::FieldFixture::LAST_CHAPTER, true},
        {EN_ISLANDNUM::AREA_I_DOUKUTU_MIDDLE, test::FieldFixture::LAST_CHAPTER, true},
        {EN_ISLANDNUM::AREA_G_DOUKUTU_FIRST, test::FieldFixture::LAST_CHAPTER, true},
        // Saved before the frog battle: the hero waits in front of the temple's portal, where
        // the stage makes no fish of its own.
        {EN_ISLANDNUM::KAITEISHINDEN, 12, false},
        {EN_ISLANDNUM::AREA_H_MIZUUMI, test::FieldFixture::LAST_CHAPTER, true},
        {EN_ISLANDNUM::AREA_H_HOUSE, test::FieldFixture::LAST_CHAPTER, true},
        {EN_ISLANDNUM::AREA_C_DOUKUTU_RIGHT, test::FieldFixture::LAST_CHAPTER, true},
        {EN_ISLANDNUM::AREA_C_DOUKUTU_LEFT, test::FieldFixture::LAST_CHAPTER, true},
    };
    for (const auto& [island, finished, makes_fish] : stages) {
        SCOPED_TRACE(NameOf(island));
        test::FieldFixture f;
        f.engine.save().set_int(test::FieldFixture::FIN_KEY, finished);
        f.engine.save().set_int("KeyStoryOldMap_0", static_cast<int>(island));
        f.StartAndSettle();
        EXPECT_EQ(f.ui->PUB_GetKEY_STORY_OLDMAP(), island);
        Object* map = MapOf(f.engine, island);
        ASSERT_NE(map, nullptr);
        const Object* start = map->find_descendant(PLAYER_START);
        ASSERT_NE(start, nullptr);
        Object& hero = f.ui->m_Player->object();
        EXPECT_EQ(hero.position().xy(), start->position().xy());
        EXPECT_TRUE(Walkable(f.engine, hero.position().xy()));
        if (!makes_fish) continue;

        const Object* oya = map->find_descendant("FishAreaSenser_" + std::to_string(static_cast<int>(island)));
        ASSERT_NE(oya, nullptr) << "the stage's fishing areas belong to the spawner";
        const Object* main = oya->child("MAIN");
        const Object* first = main ? main->child("0") : nullptr;
        ASSERT_NE(first, nullptr);
        const auto& area = *first->get_component<MapObjectProperties>();
        const std::optional<Vec2> ground = GroundIn(f.engine, area);
        ASSERT_TRUE(ground.has_value()) << "the hero can stand inside the first main area";
        hero.set_position({ground->x, ground->y, hero.position().z});
        const Object* shadow = nullptr;
        for (double waited = 0.0; !shadow && waited < FISH_WAIT_SECONDS; waited += 0.5) {
            f.engine.run_seconds(0.5);
            shadow = ShadowIn(f.engine, area);
        }
        EXPECT_NE(shadow, nullptr) << "a fish shadow shows in the area the hero stands in";
    }
}

}  // namespace
}  // namespace gb::game
