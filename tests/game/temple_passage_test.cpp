// The way down to the undersea temple and back: a ship sailing onto the warp off THE_PADOC is
// refused until the story opens it, then the hero lands on the temple's floor; the temple's
// stair puts him aboard again where a ship surfaces above it.
#include <gtest/gtest.h>

#include <string>

#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/world/warp_senser.h"
#include "tests/game/field_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game::test {
namespace {

constexpr int SUBMARINE = 2;

struct TempleTrip {
    FieldFixture field;
    GameUiController* ui = nullptr;
    gb::Object* hero = nullptr;

    TempleTrip() {
        field.engine.save().set_int("KeyStoryOldMap_0", static_cast<int>(EN_ISLANDNUM::THE_PADOC));
        ui = &field.StartAndSettle();
        hero = &ui->m_Player->object();
    }
    gb::Vec2 At(const std::string& name) { return field.Find(name).position().xy(); }
    // Puts the hero (or his ship) on the spot and lets the sensors answer.
    void Stand(gb::Vec2 at, double seconds) {
        hero->set_position({at.x, at.y, hero->position().z});
        field.engine.run_seconds(seconds);
    }
};

TEST(TemplePassage, TheWarpOpensForTheStoryLeadsDownOnFootAndTheStairLeadsBackAboard) {
    TempleTrip trip;
    GameUiController& ui = *trip.ui;
    ui.PUB_ShipUpdate(SUBMARINE);
    ui.PUB_DO_BTN_MV_ShioRide(true);
    ASSERT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::SHIP);
    const gb::Vec2 warp = trip.At("CP5_1_KaiteiShindenWarp_WarpSenser");
    const gb::Vec2 surface = trip.At("KaiteiShindenWarp_WarpSenser_OUT");

    trip.Stand(warp, THROUGH_THE_COVER);
    EXPECT_NEAR(trip.hero->position().x, warp.x, 0.5f) << "closed until chapter 5: the ship stays";
    EXPECT_EQ(ui.PUB_GetKEY_STORY_OLDMAP(), EN_ISLANDNUM::THE_PADOC);

    trip.field.Find("CP5_1_KaiteiShindenWarp_WarpSenser").get_component<WarpSenser>()->PUB_Set_FlagWarpNG(false, "");
    trip.Stand(surface, 0.5);
    trip.Stand(warp, THROUGH_THE_COVER);
    const gb::Vec2 arrival = trip.At("KaiteiShindenWarp_WarpSenser_IN");
    EXPECT_NEAR(trip.hero->position().x, arrival.x, 0.2f);
    EXPECT_NEAR(trip.hero->position().y, arrival.y, 0.2f);
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::MOVE);
    EXPECT_EQ(ui.PUB_GetKEY_STORY_OLDMAP(), EN_ISLANDNUM::KAITEISHINDEN);

    trip.field.engine.run_seconds(4.0);  // the cover lifts
    trip.Stand(trip.At("KaiteiShindenWarp_Exit"), THROUGH_THE_COVER);
    EXPECT_NEAR(trip.hero->position().x, surface.x, 0.2f);
    EXPECT_NEAR(trip.hero->position().y, surface.y, 0.2f);
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::SHIP);
    EXPECT_EQ(ui.PUB_GetKEY_STORY_OLDMAP(), EN_ISLANDNUM::THE_PADOC);
}

}  // namespace
}  // namespace gb::game::test
