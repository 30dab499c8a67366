// A saved game resumes on the island it was saved on: the hero arrives at that stage's start,
// on ground he can walk, and the stage's fishing areas stock their fish around him.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/world/tile_layer.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/enum_names.h"
#include "game/scenes/island_map.h"
#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

// Whether the stage's LandBlock layer leaves the cell under the point free.
bool OnWalkableGround(const Object& stage, Vec2 at) {
    const Object* block = stage.find_descendant("LandBlock");
    const TileLayer* layer = block ? block->get_component<TileLayer>() : nullptr;
    if (!layer) return false;
    const Vec2 corner = block->position().xy() + layer->origin();
    const int column = static_cast<int>(std::floor((at.x - corner.x) / layer->tile_size().x));
    const int row = static_cast<int>(std::floor((corner.y - at.y) / layer->tile_size().y));
    if (column < 0 || row < 0 || column >= layer->columns() || row >= layer->rows()) return false;
    return layer->cell(column, row).sprite < 0;
}

bool AnyFishShadowShown(Engine& engine) {
    const Object* shadows = engine.find("FishShadow_MAIN");
    if (!shadows) return false;
    for (const auto& shadow : shadows->children())
        if (shadow->active_in_hierarchy()) return true;
    return false;
}

TEST(StageArrival, ASaveOnAStageResumesThereOnWalkableGroundWithTheStagesFish) {
    const struct {
        EN_ISLANDNUM island;
        int finished;      // the last finished chapter the save holds
        bool makes_fish;   // by the stage's table of the spawner
    } stages[] = {
        {EN_ISLANDNUM::THE_PADOC, test::FieldFixture::LAST_CHAPTER, true},
        // Saved before the frog battle: the hero waits in front of the temple's portal.
        {EN_ISLANDNUM::KAITEISHINDEN, 12, false},
    };
    for (const auto& s : stages) {
        const std::string name(NameOf(s.island));
        SCOPED_TRACE(name);
        test::FieldFixture f;
        f.engine.save().set_int(test::FieldFixture::FIN_KEY, s.finished);
        f.engine.save().set_int("KeyStoryOldMap_0", static_cast<int>(s.island));
        GameUiController& ui = f.StartAndSettle();
        EXPECT_EQ(ui.PUB_GetKEY_STORY_OLDMAP(), s.island);
        const Object* stage = StageRoot(f.engine, name);
        ASSERT_NE(stage, nullptr);
        const Object* start = stage->find_descendant(PLAYER_START);
        ASSERT_NE(start, nullptr);
        const Vec2 hero = ui.m_Player->object().position().xy();
        EXPECT_EQ(hero, start->position().xy());
        EXPECT_TRUE(OnWalkableGround(*stage, hero));
        bool shown = false;
        for (int second = 0; second < 20 && !shown; ++second) {
            f.engine.run_seconds(1.0);
            shown = AnyFishShadowShown(f.engine);
        }
        EXPECT_EQ(shown, s.makes_fish);
    }
}

}  // namespace
}  // namespace gb::game
