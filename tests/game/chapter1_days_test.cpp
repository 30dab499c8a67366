// Chapter 1's days in the real game scene: dusk after the lesson sends the hero into house 1,
// the bed's morning wakes the story, walking out of the door starts the next morning, and the
// Brave's question goes on by either answer.
#include <gtest/gtest.h>

#include "engine/ui/window_control.h"
#include "game/menus/window_lookup.h"
#include "game/story/story_start_senser.h"
#include "game/world/disp_change_manager.h"
#include "game/world/warp_senser.h"
#include "tests/game/chapter1_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using test::LEFT;
using test::RIGHT;

class Chapter1Days : public ::testing::Test, public test::Chapter1Fixture {
protected:
    void StandAt(const char* place, double seconds) {
        ui->m_Player->object().set_position(Find(place).position());
        engine.run_seconds(seconds);
    }
    // Into house 1, to the bed, and the morning bought with its answer.
    void SleepInHouse1() {
        StandAt("Door_House1", 4.0);
        StandAt("House1_Bed", 0.2);
        Press("GameUiController.BTN_Check");
        Press(LEFT);
        Press("RestWindow.BTN_Morning");
    }
    WarpSenser& Warp(const char* door) { return *Find(door).get_component<WarpSenser>(); }
    StoryStartSenser& HomeOut() {
        return *Find("m_CP1_5_Home1_Player_OUT").get_component<StoryStartSenser>();
    }
};

TEST_F(Chapter1Days, DuskSendsTheHeroToBedAndWalkingOutOfHouse1StartsTheSecondMorning) {
    BeginAt(EN_CP_IDX::CP1_4);
    EXPECT_EQ(Typed(), Line("CP01_4_1"));
    // The hero was still fishing when the day ended.
    ui->BTN_MV_FishMode();
    engine.run_seconds(0.7);
    ASSERT_EQ(ui->m_PlayerMode, EN_PRM_MODE::FISH);
    TapStory();
    EXPECT_EQ(ui->m_PlayerMode, EN_PRM_MODE::MOVE) << "dusk takes the hero out of fish mode";
    auto* clock = Find("Systems").get_component<DispChangeManager>();
    EXPECT_TRUE(Warp("Door_House2").m_FlagWarpNG) << "the other houses are shut at dusk";
    EXPECT_TRUE(Warp("Door_House3").m_FlagWarpNG);
    EXPECT_FALSE(Warp("Door_House1").m_FlagWarpNG);
    engine.run_seconds(4.0);
    EXPECT_TRUE(clock->PUB_IsNight());
    EXPECT_EQ(Typed(), Line("CP01_4_3"));
    TapStory();
    EXPECT_EQ(Typed(), Line("CP01_4_4"));
    TapStory();
    EXPECT_EQ(story->m_CntSequence, 4);
    WindowControl* tutorial = FindWindow(engine, "MainInfoTutorialWindow");
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->is_open()) << "the second tutorial opens as the day ends";
    tutorial->close();
    EXPECT_TRUE(Find("Door_House1").active_self());
    EXPECT_FALSE(HomeOut().m_FlagActSenser) << "walking out before sleeping does nothing";

    SleepInHouse1();
    EXPECT_EQ(story->m_CntSequence, 0);
    EXPECT_TRUE(HomeOut().m_FlagActSenser);
    EXPECT_FALSE(Warp("Door_House2").m_FlagWarpNG) << "the morning opens the houses again";
    EXPECT_FALSE(clock->PUB_IsNight());
    engine.run_seconds(4.0);
    StandAt("House1_Exit", 0.2);
    EXPECT_EQ(story->m_Localidxcp, EN_CP_IDX::CP1_5);
    engine.run_seconds(8.0);
    EXPECT_EQ(story->m_CntSequence, 5) << "the Brave's line and the catch goal";
    const int32_t goal = ui->m_MAXCntGetFish_StoryProcess;
    EXPECT_TRUE(goal == 3 || goal == 4) << goal;
}

// Either answer to the Brave's question ends in his request; "no" only takes the longer way,
// whose last line stands in for the request's first.
TEST_F(Chapter1Days, TheBravesQuestionLeadsToHisRequestByEitherAnswer) {
    struct Case {
        std::vector<const char*> answers;
        std::vector<const char*> lines;  // after the answers, before the request's own
        const char* request_first;
    };
    const Case cases[] = {
        {{LEFT}, {}, "CP01_6_1"},
        {{RIGHT, LEFT}, {"CP01_5_6", "CP01_5_7"}, "CP01_6_2"},
        {{RIGHT, RIGHT}, {"CP01_5_6", "CP01_5_7"}, "CP01_6_2"},
    };
    for (const Case& c : cases) {
        BeginAt(EN_CP_IDX::CP1_5, 13);
        EXPECT_EQ(Typed(), Line("CP01_5_5"));
        TapStory();
        std::vector<std::string> seen;
        for (const char* answer : c.answers) {
            Press(answer);
            if (story->m_Localidxcp == EN_CP_IDX::CP1_5) {
                seen.push_back(Typed());
                TapStory();
            }
        }
        std::vector<std::string> expected;
        for (const char* line : c.lines)
            expected.push_back(Line(line));
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(story->m_Localidxcp, EN_CP_IDX::CP1_6);
        EXPECT_EQ(Typed(), Line(c.request_first));
    }
}

}  // namespace
}  // namespace gb::game
