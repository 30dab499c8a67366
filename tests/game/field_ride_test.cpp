// Ride points, equipment and pause: the controller's own state and what the bars show.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/fish_kinds.h"
#include "game/foundation/localize.h"
#include "game/field/main_player_controller.h"
#include "game/menus/main_food_list_window.h"
#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

// Takes the field controller through boarding, landing, equipment, bait and pause, and compares
// its flags with the bars, the store and the clock. A ride point has no effect until a ship is
// held. After that the current mode decides what the point arms: m_RideOn on foot, m_RideOff
// aboard. The ride button and the forced calls then change the mode, and the caption on the ship
// button follows it.
TEST(FieldRide, RidePointsNeedAShipAndTurnBoardingIntoLanding) {
    test::FieldFixture field;
    GameUiController& ui = field.StartAndSettle();
    ui.PUB_ShipRideActive(true, {4, 5, 0}, EN_ISLANDNUM::Cossack);
    EXPECT_FALSE(ui.m_RideOn);
    EXPECT_EQ(ui.m_ShipBtn.m_Name->text(), GameUiController::SHIP_UNKNOWN);

    ui.PUB_ShipUpdate(1);
    EXPECT_EQ(field.SlotInt("KeyImportantGetShip"), 1);
    EXPECT_EQ(ui.m_ShipBtn.m_Name->text(), Localize::Get(EN_STR_KEY_UI::BTN_SHIP_ON));
    ui.PUB_ShipRideActive(true, {4, 5, 0}, EN_ISLANDNUM::Cossack);
    EXPECT_TRUE(ui.m_RideOn);
    EXPECT_FALSE(ui.m_RideOff);
    field.engine.run_seconds(0.2);
    EXPECT_FLOAT_EQ(ui.m_ShipBtn.m_Icon->alpha(), 1.0f);

    field.Press("GameUiController.BTN_MV_ShioRide");
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::SHIP);
    EXPECT_EQ(ui.m_ShipBtn.m_Name->text(), Localize::Get(EN_STR_KEY_UI::BTN_SHIP_OFF));

    // The hero leaves the first point and meets another while aboard. The call that armed boarding
    // on foot now arms landing.
    ui.PUB_ShipRideActive(false, {}, EN_ISLANDNUM::NONE_SET);
    ui.PUB_ShipRideActive(true, {1, 1, 0}, EN_ISLANDNUM::FIRSTISLAND);
    EXPECT_TRUE(ui.m_RideOff);
    EXPECT_FALSE(ui.m_RideOn);
    ui.BTN_MV_ShioRide(false);
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::MOVE);
    EXPECT_EQ(ui.m_ShipBtn.m_Name->text(), Localize::Get(EN_STR_KEY_UI::BTN_SHIP_ON));

    // A forced boarding clears only its own flag: the landing point the hero stands on stays armed.
    ui.PUB_DO_BTN_MV_ShioRide(true);
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::SHIP);
    EXPECT_FALSE(ui.m_RideOn);
    EXPECT_TRUE(ui.m_RideOff);
    // SHIP_NUM itself is already out of range, and the refused call must leave the earlier key 1
    // in place.
    ui.PUB_ShipUpdate(GameUiController::SHIP_NUM);  // no such ship
    EXPECT_EQ(ui.PUB_GetShipKey(), 1);
}

TEST(FieldRide, LandingRecordsTheIslandAndOnlyTheWalkingHeroHasAMenu) {
    test::FieldFixture field;
    GameUiController& ui = field.StartAndSettle();
    ui.PUB_ShipUpdate(1);
    ui.PUB_DO_BTN_MV_ShioRide(true);
    EXPECT_FALSE(ui.m_MenuBtn.m_Button->interactable()) << "no menu aboard";

    ui.PUB_ShipRideActive(true, {2, 3, 0}, EN_ISLANDNUM::Cossack);
    field.Press("GameUiController.BTN_MV_ShioRide");
    // Gives the landing time to finish before the menu button and the hero's position are read.
    field.engine.run_seconds(0.5);
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::MOVE);
    EXPECT_EQ(field.SlotInt("KeyStoryOldMap"), static_cast<int>(EN_ISLANDNUM::Cossack));
    EXPECT_EQ(ui.PUB_GetKEY_STORY_OLDMAP(), EN_ISLANDNUM::Cossack);
    EXPECT_TRUE(ui.m_MenuBtn.m_Button->interactable());
    EXPECT_EQ(ui.m_Player->object().position(), (Vec3{2, 3, 0}));

    // A forced landing never boards, and leaves a boarding point the hero stands on armed.
    ui.PUB_ShipRideActive(false, {}, EN_ISLANDNUM::NONE_SET);
    ui.PUB_ShipRideActive(true, {5, 5, 0}, EN_ISLANDNUM::FIRSTISLAND);
    // The forced landing below has to leave this flag alone, which would prove nothing if it had
    // never been set.
    ASSERT_TRUE(ui.m_RideOn);
    ui.PUB_DO_BTN_MV_ShioRide(false);
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::MOVE);
    EXPECT_TRUE(ui.m_RideOn);
    EXPECT_FALSE(ui.m_RideOff);
}

TEST(FieldEquipment, IdsOutOfRangeAreRefusedAndBaitRunsOut) {
    test::FieldFixture field;
    field.engine.save().set_int("KeyItemNumFISHFOOD2_0", 2);
    GameUiController& ui = field.Start();
    // Rod 12 is refused and rod 5 stays. Knife 9 and dress -2 are refused with nothing chosen
    // before, so both getters still give -1, the value for nothing equipped.
    ui.PUB_SetRod(5);
    ui.PUB_SetRod(12);
    ui.PUB_SetNife(9);
    ui.PUB_SetDress(-2);
    EXPECT_EQ(ui.PUB_Get_Rod(), 5);
    // The picture's number is one above the id: rod 5 shows r06.
    EXPECT_EQ(ui.m_FishRodImg->sprite(), "items/rods/r06_frame");
    EXPECT_EQ(ui.PUB_Get_Nife(), -1);
    EXPECT_EQ(ui.PUB_Get_Dress(), -1);

    // Fish N027 needs the rod R09_FLOG: rod 5 fails for it but passes for fish 0, and changing the
    // rod is enough to make the same check pass.
    EXPECT_FALSE(ui.PUB_CheckHitRod(static_cast<int>(EN_KIND_FISH::N027_OUGONGAERU)));
    EXPECT_TRUE(ui.PUB_CheckHitRod(0));
    ui.PUB_SetRod(static_cast<int>(EN_ROD::R09_FLOG));
    EXPECT_TRUE(ui.PUB_CheckHitRod(static_cast<int>(EN_KIND_FISH::N027_OUGONGAERU)));

    // Chooses bait 2, of which the store holds two. PUB_Use_Food returns the id it has just used,
    // so the second call still gives 2 although it empties the stock and unequips the bait. The
    // third call is the first to give -1.
    ui.m_FoodList->BTN_EpiqNife(2);
    EXPECT_EQ(ui.m_FishFoodNum->text(), "x2");
    EXPECT_EQ(ui.PUB_Use_Food(), 2);
    EXPECT_EQ(ui.m_FishFoodNum->text(), "x1");
    EXPECT_EQ(ui.PUB_Use_Food(), 2);
    EXPECT_EQ(field.SlotInt("KeyItemNumFISHFOOD2"), 0);
    EXPECT_EQ(ui.PUB_Get_Food(), -1);
    EXPECT_EQ(ui.m_MoveFoodImg->sprite(), "items/foods/no_bait");
    EXPECT_EQ(ui.m_MoveFoodNum->text(), "");
    EXPECT_EQ(ui.PUB_Use_Food(), -1);
}

TEST(FieldPause, PauseStopsTimeAndFadesTheMusicOutThenBackIn) {
    test::FieldFixture field;
    GameUiController& ui = field.StartAndSettle();
    ui.PUB_PlayBGM(EN_BGM::E01_AM_MAP);
    field.engine.run_seconds(1.0);
    AudioSource& music = *ui.m_AudioMng->m_BGMSource;
    // Without music running here, the check for silence after the pause would pass for nothing.
    ASSERT_TRUE(music.is_playing());
    ui.PUB_PoseStart();
    EXPECT_FLOAT_EQ(field.engine.clock().time_scale(), 0.0f);
    field.engine.run_seconds(1.0);  // the fade runs in real time
    EXPECT_FALSE(music.is_playing());
    ui.PUB_PoseEnd();
    EXPECT_FLOAT_EQ(field.engine.clock().time_scale(), 1.0f);
    field.engine.run_seconds(1.0);
    EXPECT_TRUE(music.is_playing());
    EXPECT_EQ(music.clip(), "E01_AM_MAP");
    // A source can be playing at volume zero, so the return of the fade is checked separately from
    // is_playing.
    EXPECT_GT(music.volume(), 0.0f);
}

}  // namespace
}  // namespace gb::game
