// The hole on DADAN as the game builds it from the map: its villager guards the closed hole and
// asks its price, paying opens it and he steps aside, and a saved open hole starts open.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/scenes/hole_side_event_scene.h"
#include "game/world/pepole_controller.h"
#include "game/world/warp_senser.h"
#include "tests/game/field_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using test::LEFT;

struct HoleScene : test::FieldFixture {
    explicit HoleScene(int saved_hole) {
        engine.save().set_int("KEY_EVSUB_HOLE_0", saved_hole);
        engine.save().set_int("KeyGold_0", 300);
        StartAndSettle();
        villager = &Find(HOLE_VILLAGER);
        person = villager->get_component<PepoleController>();
        hole = Find(HOLE_WARP).get_component<WarpSenser>();
    }
    Vec2 At(const char* name) { return Find(name).position().xy(); }
    // The hero stands a unit below the villager and presses the check button.
    void TalkToHim() {
        ui->m_Player->object().set_position(villager->position() + Vec3{0.0f, -1.0f, 0.0f});
        engine.run_seconds(0.3);
        Press("GameUiController.BTN_Check");
        engine.run_seconds(0.5);
    }

    Object* villager = nullptr;
    PepoleController* person = nullptr;
    WarpSenser* hole = nullptr;
};

TEST(HoleSideEvent, TheClosedHolesVillagerAsksItsPriceAndPayingOpensItAsHeStepsAside) {
    HoleScene s(0);
    ASSERT_NE(s.person, nullptr) << "the map's villager is a townsperson";
    ASSERT_NE(s.hole, nullptr);
    EXPECT_EQ(s.villager->position().xy(), s.At(HOLE_EVENT_OFF));
    EXPECT_TRUE(s.hole->m_FlagWarpNG);

    s.TalkToHim();
    EXPECT_EQ(s.ui->Left_SELECTBUTTON, EN_SELECTBUTTON::SELECTBUTTON_EVSUB_HOLE);
    s.Press(LEFT);
    s.engine.run_seconds(3.5);
    EXPECT_EQ(s.ui->PUB_GetGold(), 50);
    EXPECT_EQ(s.engine.save().get_int("KEY_EVSUB_HOLE_0", 0), 1);
    EXPECT_FALSE(s.hole->m_FlagWarpNG);
    EXPECT_EQ(s.villager->position().xy(), s.At(HOLE_EVENT_ON));
    EXPECT_FALSE(s.person->m_FlagSelectMes);
}

TEST(HoleSideEvent, ASavedOpenHoleStartsOpenWithItsVillagerBesideItAndNoPrice) {
    HoleScene s(1);
    ASSERT_NE(s.person, nullptr);
    EXPECT_EQ(s.villager->position().xy(), s.At(HOLE_EVENT_ON));
    EXPECT_FALSE(s.hole->m_FlagWarpNG);
    s.TalkToHim();
    EXPECT_NE(s.ui->Left_SELECTBUTTON, EN_SELECTBUTTON::SELECTBUTTON_EVSUB_HOLE);
    EXPECT_EQ(s.ui->PUB_GetGold(), 300);
}

// Through the open hole the hero lands under the grotto's ladder and the island is the grotto;
// the ladder brings him back up beside the hole.
TEST(HoleSideEvent, TheOpenHoleLeadsDownToTheGrottoAndItsLadderBackUp) {
    HoleScene s(1);
    Object& hero = s.ui->m_Player->object();
    hero.set_position(s.Find(HOLE_WARP).position());
    s.engine.run_seconds(1.0);
    EXPECT_LT((hero.position().xy() - s.At("MITURIN_HoleBottom")).length(), 0.5f);
    EXPECT_EQ(s.ui->PUB_GetKEY_STORY_OLDMAP(), EN_ISLANDNUM::MITURIN);

    hero.set_position(s.Find("m_CP3_2_Hole_OUT").position());
    s.engine.run_seconds(1.0);
    EXPECT_LT((hero.position().xy() - s.At("DADAN_HoleExit")).length(), 0.5f);
    EXPECT_EQ(s.ui->PUB_GetKEY_STORY_OLDMAP(), EN_ISLANDNUM::DADAN);
}

}  // namespace
}  // namespace gb::game
