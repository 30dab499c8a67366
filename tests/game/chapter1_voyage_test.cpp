// Chapter 1's last morning in the real game scene: the captain asks for the fare by his sensor,
// "no" lets the hero ask again, "yes" pays (with too little gold too), records the chapter's end
// and sails the three over the waypoints to Cossack, where the arrival hands over to chapter 2.
#include <gtest/gtest.h>

#include "engine/save/save_store.h"
#include "game/story/story_start_senser.h"
#include "tests/game/chapter1_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using test::LEFT;
using test::RIGHT;
constexpr int POOR = 30;  // less than the fare of 50

class Chapter1Voyage : public ::testing::Test, public test::Chapter1Fixture {
protected:
    void Ask() {
        StoryStartSenser& senser = *Find("m_CP1_7_CaptenCamera_storyStartSenser").get_component<StoryStartSenser>();
        ASSERT_TRUE(senser.m_FlagActSenser) << "the captain waits for the hero";
        ui->m_Player->object().set_position(senser.object().position());
        engine.run_seconds(0.2);
        EXPECT_EQ(Typed(), Line("CP01_7_2"));
        TapStory();
    }
    void StepAway() {
        const Vec3 at = ui->m_Player->object().position();
        ui->m_Player->object().set_position({at.x - 6.0f, at.y, at.z});
        engine.run_seconds(0.2);
    }
    void ReachTheCaptain() {
        engine.save().set_int("KeyGold_0", POOR);
        BeginAt(EN_CP_IDX::CP1_7);
        engine.run_seconds(7.6);
        ASSERT_EQ(story->m_CntSequence, 6);
    }
    Vec3 At(const char* place) { return Find(place).position(); }
};

TEST_F(Chapter1Voyage, NoAsksAgainAndYesPaysAndSailsTheThreeOverTheWaypointsToCossack) {
    ReachTheCaptain();
    Ask();
    Press(RIGHT);
    EXPECT_EQ(story->m_CntSequence, 6) << "back to waiting at the captain's sensor";
    StepAway();
    Ask();
    Press(LEFT);
    EXPECT_EQ(ui->PUB_GetGold(), 0) << "the fare is taken without a check; gold stops at 0";
    EXPECT_EQ(SlotInt("KeyFinEvCPNum"), 0);
    EXPECT_EQ(ui->PUB_GetKEY_STORY_OLDMAP(), EN_ISLANDNUM::Cossack) << "bound for Cossack before the ship arrives";

    Object& ship = Find("m_CaptenShip");
    EXPECT_TRUE(ship.active_self());
    ASSERT_TRUE(RunUntil([this] { return story->m_FlagCaptenShip; }, 12.0)) << "the hero boards";
    EXPECT_FALSE(ui->m_Player->object().active_self());
    EXPECT_EQ(ship.layer(), StoryManager::LAYER_SHIP);
    ASSERT_TRUE(RunUntil([this] { return !story->m_FlagCaptenShip; }, 30.0)) << "the ship comes in";
    const Vec3 berth = At("m_CP1_7_ShipMovePosOya/4");
    EXPECT_NEAR(ship.position().x, berth.x, 0.01f);
    EXPECT_NEAR(ship.position().y, berth.y, 0.01f);
    ASSERT_TRUE(RunUntil([this] { return story->m_Localidxcp == EN_CP_IDX::CP1_8; }, 10.0));
    const Vec3 stop = At("m_CP1_7_CossackPlayerPos");
    EXPECT_NEAR(ui->m_Player->object().position().x, stop.x, 0.01f);
    EXPECT_NEAR(ui->m_Player->object().position().y, stop.y, 0.01f);
    EXPECT_TRUE(ui->m_Player->object().active_self());

    EXPECT_EQ(Typed(), Line("CP01_8_1"));
    for (int i = 0; i < 12 && story->m_Localidxcp == EN_CP_IDX::CP1_8; ++i) {
        engine.run_seconds(2.0);
        TapStory();
    }
    EXPECT_EQ(story->m_Localnumcp, EN_CP_NUM::CP2_1);
    EXPECT_EQ(story->m_Localidxcp, EN_CP_IDX::CP2_1_1);
}

// The fare, the island and the chapter's end reach the disk together: a game that stops on the
// way over resumes on Cossack with the fare paid.
TEST_F(Chapter1Voyage, AGameThatStopsRightAfterTheFareResumesOnCossackWithTheFarePaid) {
    gb::test::TempFolder folder;
    const auto file = folder / "save.dat";
    {
        SaveStore store(file);
        engine.set_save_store(&store);
        ReachTheCaptain();
        Ask();
        Press(LEFT);
        engine.set_save_store(nullptr);
    }  // stopped: nothing more is written
    SaveStore reopened(file);
    reopened.load();
    EXPECT_EQ(reopened.get_int("KeyFinEvCPNum_0", -1), 0);
    EXPECT_EQ(reopened.get_int("KeyGold_0", -1), 0);
    test::StoryFixture again;
    again.engine.set_save_store(&reopened);
    StoryManager& sm = again.Settle();
    EXPECT_EQ(sm.m_Localidxcp, EN_CP_IDX::CP2_1_1);
    EXPECT_EQ(again.ui->PUB_GetKEY_STORY_OLDMAP(), EN_ISLANDNUM::Cossack);
    again.engine.set_save_store(nullptr);
}

}  // namespace
}  // namespace gb::game
