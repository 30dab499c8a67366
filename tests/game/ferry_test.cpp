// The captain's ferry from a save in which he stands at his post and offers his voyages, as
// chapter 4 leaves him: the hero talks to him, picks an island and, with the fare, sails there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/story/story_manager.h"
#include "game/world/capten_ship_move_manager.h"
#include "game/world/pepole_controller.h"
#include "tests/game/field_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using Ferry = CaptenShipMoveManager;

constexpr double FRAME = 1.0 / 60.0;
constexpr double WHOLE_VOYAGE = 20.0;  // the longest route, both walks and the arrival line
constexpr float NEAR = 0.05f;          // world units: a tween's end is exact within this
constexpr int CHAPTER4_TALE_TOLD = 7;

using test::Distance;

struct FerryField : test::FieldFixture {
    FerryField(EN_ISLANDNUM last, int gold) {
        engine.save().set_int("KeyStoryOldMap_0", static_cast<int>(last));
        engine.save().set_int("KeyGold_0", gold);
        // Chapter 4 under way (the temple's tale told), the hero without a ship of his own.
        engine.save().set_int(FIN_KEY, CHAPTER4_TALE_TOLD);
        StartAndSettle();
        ferry = Find("StoryManager").get_component<Ferry>();
        captain = Find("m_CP1_7_Capten").get_component_in_children<PepoleController>(true);
    }

    // Talks to the captain with the check button and picks the offered island.
    void Choose(int destination) {
        ui->PUB_TalkOn(captain, EN_CHECK::TALK);
        Press("GameUiController.BTN_Check");
        Press("GameUiController.BTN_SelectBtn_Multi(" + std::to_string(destination) + ")");
    }

    Vec3 At(const std::string& name) { return Find(name).position(); }
    Vec3 Hero() { return ui->m_Player->object().position(); }

    Ferry* ferry = nullptr;
    PepoleController* captain = nullptr;
};

// Every route: the hero boards at the quay he stands on, the ship passes each leg's end point
// in turn, and the hero walks off at the destination's stop point, which is saved as the last
// island; the fare is taken once and the stick comes back.
TEST(Ferry, EachRouteSailsTheHeroFromHisQuayToTheChosenIslandForThirtyGold) {
    for (int quay = 0; quay < Ferry::QUAYS; ++quay) {
        for (int destination = 0; destination < Ferry::DESTINATIONS; ++destination) {
            const Ferry::Route& route = Ferry::RouteOf(quay, destination);
            SCOPED_TRACE(Ferry::RouteName(route));
            FerryField field(route.from, 100);
            ASSERT_NE(field.captain, nullptr);
            field.Choose(destination);
            EXPECT_EQ(field.ui->PUB_GetGold(), 70);
            EXPECT_EQ(field.SlotInt("KeyStoryOldMap"), static_cast<int>(route.to));

            const Vec3 bridge = field.At(Ferry::QuayPoint(quay, "Quay_BridgePos"));
            const std::string legs = Ferry::RouteName(route) + "/";
            Object& ship = field.Find("m_CaptenShip");
            bool boarded_here = false;
            int next_leg = 0;
            for (double t = 0.0; t < WHOLE_VOYAGE; t += FRAME) {
                field.engine.run_frame();
                boarded_here |= Distance(field.Hero(), bridge) < NEAR;
                if (next_leg < route.legs &&
                    Distance(ship.position(), field.At(legs + std::to_string(next_leg))) < NEAR)
                    ++next_leg;
            }
            const int arrival = *Ferry::QuayOf(route.to);
            EXPECT_TRUE(boarded_here);
            EXPECT_EQ(next_leg, route.legs) << "legs passed in order";
            EXPECT_LT(Distance(ship.position(), field.At(Ferry::QuayPoint(arrival, "ShipBerth"))), NEAR);
            EXPECT_LT(Distance(field.Hero(), field.At(Ferry::QuayPoint(arrival, "Quay_StopPos_Player"))),
                      NEAR);
            EXPECT_LT(Distance(field.Find("m_CP1_7_Capten").position(),
                               field.At(Ferry::QuayPoint(arrival, "CaptenRestPos"))),
                      NEAR);
            EXPECT_EQ(field.ferry->m_CntSequence, Ferry::SEQ_IDLE);
            EXPECT_TRUE(field.Find("Floating Joystick").active_in_hierarchy());
            EXPECT_EQ(field.ui->PUB_GetGold(), 70);
            EXPECT_EQ(field.SlotInt("KeyGold"), 70);
        }
    }
}

// The ship lies facing left at THE_PADOC's berth and up at every other.
TEST(Ferry, TheShipArrivesFacingLeftOnlyAtThePadoc) {
    const struct {
        EN_ISLANDNUM from;
        int destination;
        EN_DIRECT facing;
    } cases[] = {
        {EN_ISLANDNUM::FIRSTISLAND, 2, EN_DIRECT::Hidari},
        {EN_ISLANDNUM::DADAN, 2, EN_DIRECT::Hidari},
        {EN_ISLANDNUM::THE_PADOC, 0, EN_DIRECT::Ue},
        {EN_ISLANDNUM::THE_PADOC, 2, EN_DIRECT::Ue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Ferry::RouteName(Ferry::RouteOf(*Ferry::QuayOf(c.from), c.destination)));
        FerryField field(c.from, 30);
        field.Choose(c.destination);
        field.engine.run_seconds(WHOLE_VOYAGE);
        const Animator* animator = field.Find("m_CaptenShip").get_component_in_children<Animator>(true);
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->get_float("Direct"), static_cast<float>(c.facing));
        EXPECT_EQ(field.ui->PUB_GetGold(), 0);
    }
}

// One gold short of the fare: nothing is taken, the captain says so, nobody moves.
TEST(Ferry, TwentyNineGoldIsRefusedAndNoVoyageStarts) {
    FerryField field(EN_ISLANDNUM::Cossack, 29);
    const Vec3 hero = field.Hero();
    const Vec3 ship = field.Find("m_CaptenShip").position();
    field.Choose(0);
    field.engine.run_seconds(WHOLE_VOYAGE);
    EXPECT_EQ(field.ui->PUB_GetGold(), 29);
    EXPECT_EQ(field.SlotInt("KeyGold"), 29);
    EXPECT_EQ(field.SlotInt("KeyStoryOldMap"), static_cast<int>(EN_ISLANDNUM::Cossack));
    EXPECT_EQ(field.ferry->m_CntSequence, Ferry::SEQ_IDLE);
    EXPECT_LT(Distance(field.Hero(), hero), NEAR);
    EXPECT_LT(Distance(field.Find("m_CaptenShip").position(), ship), NEAR);
    EXPECT_TRUE(field.Find("Floating Joystick").active_in_hierarchy());
}

// MITURIN sails from DADAN's quay; an island without a quay gives no voyage and keeps the fare.
TEST(Ferry, QuaysOfTheLastIsland) {
    EXPECT_EQ(Ferry::QuayOf(EN_ISLANDNUM::MITURIN), Ferry::QuayOf(EN_ISLANDNUM::DADAN));
    EXPECT_EQ(Ferry::QuayOf(EN_ISLANDNUM::THE_PADOC), 3);
    EXPECT_FALSE(Ferry::QuayOf(EN_ISLANDNUM::KAITEISHINDEN).has_value());
    EXPECT_FALSE(Ferry::QuayOf(EN_ISLANDNUM::NONE_SET).has_value());

    // As the field controller does: the fare first, then the voyage, which gives it back.
    FerryField field(EN_ISLANDNUM::FIRSTISLAND, 30);
    field.ui->PUB_UPDMoveMap(EN_ISLANDNUM::KAITEISHINDEN, false);
    field.ui->PUB_UPDGold(-Ferry::FARE);
    field.ferry->PUB_CaptenShipMove(static_cast<int>(EN_SELECTBUTTON::Cossack));
    field.engine.run_seconds(2.0);
    EXPECT_EQ(field.ferry->m_CntSequence, Ferry::SEQ_IDLE);
    EXPECT_EQ(field.ui->PUB_GetGold(), 30);
    EXPECT_EQ(field.SlotInt("KeyStoryOldMap"), static_cast<int>(EN_ISLANDNUM::KAITEISHINDEN));
}

}  // namespace
}  // namespace gb::game
