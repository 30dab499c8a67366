// How the steps of a story part hand over, played through the real bubble, typewriter,
// story-advance button and field buttons.
#include <gtest/gtest.h>

#include "engine/tween/tween_system.h"
#include "engine/ui/button.h"
#include "engine/ui/typewriter.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "tests/game/story_fixture.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

using test::StoryFixture;
using Line = EN_STR_KEY_STORYMES;

// Two lines with the tap gate, the story-advance button shown.
StoryPart TwoLines(StoryFixture& f) {
    StoryManager& sm = *f.story;
    const Object& hero = f.ui->m_Player->object();
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_2);
    part.step(
            [&f, &sm, &hero] {
                f.ran.push_back(0);
                sm.SetStorySeqBtnObject(true);
                sm.ShowLine(hero, Line::CP01_2_2);
            },
            Handover::Tap())
        .step(
            [&f, &sm, &hero] {
                f.ran.push_back(1);
                sm.ShowLine(hero, Line::CP01_2_3);
            },
            Handover::Tap())
        .step(f.Mark(2), Handover::Window());
    return part;
}

TEST(StoryHandover, TapsWhileALineIsTypedDoNothingAndOnlyTheFirstTapAfterItsEndAdvances) {
    StoryFixture f;
    f.Settle();
    f.Begin(TwoLines(f));
    ASSERT_EQ(f.ran, std::vector<int>{0});
    f.engine.run_seconds(0.15);  // the bubble is still opening
    f.TapStory();
    f.engine.run_seconds(0.1);  // typing
    ASSERT_TRUE(f.story->m_MessageManager->m_TextAnimatorPlayer->is_typing());
    f.TapStory();
    EXPECT_EQ(f.Last(), 0);

    f.engine.run_seconds(1.0);  // the line is typed to its end
    f.TapStory();
    f.TapStory();  // a second quick tap waits for the next line
    EXPECT_EQ(f.ran, (std::vector<int>{0, 1}));
    f.engine.run_seconds(1.0);
    f.TapStory();
    EXPECT_EQ(f.ran, (std::vector<int>{0, 1, 2}));
}

// A line replaced while it is typed (a timer of an earlier step moved the story on) must not
// open the gate of the line that replaced it.
TEST(StoryHandover, ALineCutShortByTheNextOneDoesNotOpenTheNextOnesGate) {
    StoryFixture f;
    f.Settle();
    f.Begin(TwoLines(f));
    f.engine.run_seconds(0.3);
    ASSERT_TRUE(f.story->m_MessageManager->m_TextAnimatorPlayer->is_typing());
    f.story->PUB_StorySeq();
    ASSERT_EQ(f.Last(), 1);
    for (int frame = 0; frame < 10; ++frame) {
        f.TapStory();
        EXPECT_EQ(f.Last(), 1) << "frame " << frame;
    }
    f.engine.run_seconds(1.0);
    f.TapStory();
    EXPECT_EQ(f.Last(), 2);
}

// The step waits for the cast button: the move bar's big button (another kind) changes
// nothing, the cast button itself advances once.
TEST(StoryHandover, APressOfAnotherKindIsIgnoredAndTheAwaitedPressAdvancesOnce) {
    StoryFixture f;
    f.Settle();
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_3);
    part.step(f.Mark(0), Handover::Press(EN_ACTSTORY_KIND::FISHINGBTN)).step(f.Mark(1), Handover::Window());
    f.Begin(std::move(part));
    f.story->ShowHandGesture(true);
    f.Press("GameUiController.BTN_MV_FishMode");
    EXPECT_EQ(f.ran, std::vector<int>{0});
    EXPECT_TRUE(f.story->m_Flag_ActStory_Other);
    f.story->PUB_BTNTAP_StoryProgress(EN_ACTSTORY_KIND::NEWFISHWINDOWCLOSEBTN);
    EXPECT_EQ(f.ran, std::vector<int>{0});

    f.engine.run_seconds(0.7);  // the bars finish their slides
    f.Press("GameUiController.BTN_FS_Fishing");
    EXPECT_EQ(f.ran, (std::vector<int>{0, 1}));
    EXPECT_EQ(f.story->m_ActStory_Kind, EN_ACTSTORY_KIND::NONEUSE);
    EXPECT_FALSE(f.story->m_HandGesture->active_self());
    f.story->PUB_BTNTAP_StoryProgress(EN_ACTSTORY_KIND::FISHINGBTN);
    EXPECT_EQ(f.ran, (std::vector<int>{0, 1}));
}

// A trace of the non-interactive hand-overs: timers, at once, jumps, the next part, idle, and
// a step that moves the story on itself, after which its own hand-over does nothing.
TEST(StoryHandover, TimersJumpsNextPartsAndReentrantStepsRunInTheirOrder) {
    StoryFixture f;
    StoryManager& sm = f.Settle();
    StoryPart first(EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_1);
    first.step(f.Mark(0), Handover::Timer(0.5f))
        .step(f.Mark(1), Handover::AtOnce())
        .step(f.Mark(2), Handover::Jump(4))
        .step(f.Mark(3), Handover::Window())
        .step(f.Mark(4), Handover::NextPart(EN_CP_IDX::CP2_2_2));
    StoryPart second(EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_2);
    second
        .step(
            [&f, &sm] {
                f.ran.push_back(10);
                sm.PUB_StorySeq_SetCntSequence(2);  // moves on itself: its Timer below never fires
            },
            Handover::Timer(0.1f))
        .empty_step()
        .step(f.Mark(12), Handover::Idle());
    sm.PUB_AddPart(std::move(second));
    f.Begin(std::move(first));
    f.engine.run_seconds(0.4);
    EXPECT_EQ(f.ran, std::vector<int>{0});
    f.engine.run_seconds(0.2);
    EXPECT_EQ(f.ran, (std::vector<int>{0, 1, 2, 4, 10, 12}));
    EXPECT_EQ(sm.m_Localnumcp, EN_CP_NUM::NONE);
    EXPECT_EQ(sm.m_Localidxcp, EN_CP_IDX::NONE);
    EXPECT_EQ(sm.m_CntSequence, 0);
    f.engine.run_seconds(1.0);
    EXPECT_EQ(f.ran.size(), 6u);

    // A part index of another chapter, and a step the table leaves empty, wait.
    sm.PUB_StoryMainEvent(EN_CP_NUM::CP2_1, EN_CP_IDX::CP2_2_1);
    sm.PUB_StorySeq_SetCntSequence(1);
    sm.PUB_StoryMainEvent(EN_CP_NUM::CP2_2, EN_CP_IDX::CP2_2_2);
    EXPECT_EQ(f.ran.size(), 6u);
}

// A catch goal is the field controller's: the step hands it the count and the stage.
TEST(StoryHandover, ACatchGoalIsHandedToTheFieldWhichAdvancesTheStoryWhenItIsMet) {
    StoryFixture f;
    StoryManager& sm = f.Settle();
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_6);
    part.step(f.Mark(0), Handover::CatchGoal(3, 1, false)).step(f.Mark(1), Handover::Window());
    f.Begin(std::move(part));
    EXPECT_EQ(f.ui->m_MAXCntGetFish_StoryProcess, 3);
    EXPECT_EQ(f.ui->m_TargetStageNum_StoryProcess, 1);
    sm.PUB_StorySeq();  // as the field does once the goal is met
    EXPECT_EQ(f.ran, (std::vector<int>{0, 1}));
}

// A walk's end, then its pause, runs the next step; a step that waits for a move it never
// started says so instead of leaving the story stuck without a word.
TEST(StoryHandover, AMovesEndAdvancesAfterItsPauseAndAWaitWithoutAMoveIsReported) {
    StoryFixture f;
    StoryManager& sm = f.Settle();
    Object& hero = f.ui->m_Player->object();
    const Vec3 goal = hero.position() + Vec3{1.0f, 0.0f, 0.0f};
    StoryPart part(EN_CP_NUM::CP1, EN_CP_IDX::CP1_4);
    part.step([&] { sm.Timeline().Track(f.engine.tweens().move(hero, goal, 1.0f)); }, Handover::TweenEnd(0.5f))
        .step(f.Mark(1), Handover::TweenEnd())
        .step(f.Mark(2), Handover::Window());
    gb::test::LogCapture log;
    f.Begin(std::move(part));
    f.engine.run_seconds(1.4);
    EXPECT_TRUE(f.ran.empty());
    f.engine.run_seconds(0.2);
    EXPECT_EQ(f.ran, std::vector<int>{1});
    EXPECT_TRUE(log.contains("waits for a move it never started")) << log.all();
    f.engine.run_seconds(2.0);
    EXPECT_EQ(f.ran, std::vector<int>{1});
}

}  // namespace
}  // namespace gb::game
