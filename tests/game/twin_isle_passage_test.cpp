// The way to the twin isle and its neighbours: the own ship sails from THE_PADOC into the warp east
// of it and the hero lands on the twin isle's pier; on foot he goes through each door to the raft
// house and the sand caves and back, each passage naming the stage he enters; the pier's end puts
// him aboard again off THE_PADOC.
#include <gtest/gtest.h>

#include <string>

#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "tests/game/field_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game::test {
namespace {

constexpr int FIRST_OWN_SHIP = 1;
constexpr double COVER_LIFTS = 4.0;

TEST(TwinIslePassage, TheOwnShipReachesTheIsleAndEveryDoorLeadsOnAndBack) {
    FieldFixture field;
    field.engine.save().set_int("KeyStoryOldMap_0", static_cast<int>(EN_ISLANDNUM::THE_PADOC));
    GameUiController& ui = field.StartAndSettle();
    gb::Object& hero = ui.m_Player->object();
    const auto at = [&](const std::string& name) { return field.Find(name).position().xy(); };
    const auto go_through = [&](const std::string& passage) {
        const gb::Vec2 to = at(passage);
        hero.set_position({to.x, to.y, hero.position().z});
        field.engine.run_seconds(THROUGH_THE_COVER);
    };
    ui.PUB_ShipUpdate(FIRST_OWN_SHIP);
    ui.PUB_DO_BTN_MV_ShioRide(true);
    ASSERT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::SHIP);

    const struct {
        const char* passage;
        const char* arrival;
        EN_ISLANDNUM island;
        EN_PRM_MODE mode;
    } legs[] = {
        {"PadocEast_ToTwinIsle", "AREA_H_MIZUUMI_Arrival", EN_ISLANDNUM::AREA_H_MIZUUMI, EN_PRM_MODE::MOVE},
        {"Door_RaftHouse", "AREA_H_HOUSE_Entry", EN_ISLANDNUM::AREA_H_HOUSE, EN_PRM_MODE::MOVE},
        {"AREA_H_HOUSE_Exit", "Door_RaftHouse/Outside", EN_ISLANDNUM::AREA_H_MIZUUMI, EN_PRM_MODE::MOVE},
        {"Door_SandCave", "AREA_C_DOUKUTU_RIGHT_Entry", EN_ISLANDNUM::AREA_C_DOUKUTU_RIGHT, EN_PRM_MODE::MOVE},
        {"AREA_C_DOUKUTU_RIGHT_ToLeft", "AREA_C_DOUKUTU_LEFT_Entry", EN_ISLANDNUM::AREA_C_DOUKUTU_LEFT, EN_PRM_MODE::MOVE},
        {"AREA_C_DOUKUTU_LEFT_Exit", "AREA_C_DOUKUTU_RIGHT_FromLeft", EN_ISLANDNUM::AREA_C_DOUKUTU_RIGHT, EN_PRM_MODE::MOVE},
        {"AREA_C_DOUKUTU_RIGHT_Exit", "Door_SandCave/Outside", EN_ISLANDNUM::AREA_H_MIZUUMI, EN_PRM_MODE::MOVE},
        {"AREA_H_MIZUUMI_ToPadoc", "THE_PADOC_TwinIsle_Out", EN_ISLANDNUM::THE_PADOC, EN_PRM_MODE::SHIP},
    };
    for (const auto& [passage, arrival, island, mode] : legs) {
        SCOPED_TRACE(passage);
        go_through(passage);
        const gb::Vec2 there = at(arrival);
        EXPECT_NEAR(hero.position().x, there.x, 0.2f);
        EXPECT_NEAR(hero.position().y, there.y, 0.2f);
        EXPECT_EQ(ui.PUB_GetKEY_STORY_OLDMAP(), island);
        EXPECT_EQ(ui.PUB_GetPlayerMode(), mode);
        field.engine.run_seconds(COVER_LIFTS);
    }
}

}  // namespace
}  // namespace gb::game::test
