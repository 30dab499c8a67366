// Chapter 1's fishing lesson in the real game scene: the walk to the water, the aim at the
// tutorial fish, the cast, the Brave's explanation while the gauge waits, the first catch with
// its new-fish window, and the lost fish with its retry.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/window_control.h"
#include "game/field/aim_marker.h"
#include "game/field/fish_shadow_controller.h"
#include "game/story/story_start_senser.h"
#include "tests/game/chapter1_fixture.h"

namespace gb::game {
namespace {

// The lesson is played from CP1_3 through the field's own buttons, with the story's step counter
// as the guide. The helpers build on each other and must run in order: WalkToTheWater ends at step
// 1, AimCastAndHook passes step 4 and leaves the fish on the gauge, and HearTheExplanation goes
// from step 7 to 12. From there a landed fish opens the new-fish window, whose close moves the
// story to CP1_4. A lost one goes through steps 14 and 15 and back to 12 with the next cast.
class Chapter1Lesson : public ::testing::Test, public test::Chapter1Fixture {
protected:
    void SetUp() override {
        BeginAt(EN_CP_IDX::CP1_3);
        shadow_object = engine.find("m_CP1_3_TutorialMonsterShadow");
        // A fatal failure here keeps the test body from running, and the lookups below need the
        // object.
        ASSERT_NE(shadow_object, nullptr);
        shadow = shadow_object->get_component<FishShadowController>();
        senser = engine.find("m_CP1_3_TutorialMonsterShadow/AimSenser")->get_component<StoryStartSenser>();
    }

    // From the walk to the water to the fish on the gauge while the Brave explains.
    void WalkToTheWater() {
        engine.run_seconds(2.1);
        ASSERT_EQ(story->m_CntSequence, 1);
    }
    void AimCastAndHook() {
        Press("GameUiController.BTN_MV_FishMode");
        engine.run_seconds(0.7);
        ASSERT_TRUE(senser->m_FlagActSenser) << "the tutorial fish waits for the aim";
        ASSERT_FALSE(ui->m_FishingBtn.m_Button->interactable()) << "no cast before the aim";
        Object& marker = ui->m_FishMaker->object();
        const Vec3 at = shadow_object->position();
        // Only x and y come from the fish; the marker keeps its own depth.
        marker.set_position({at.x, at.y, marker.position().z});
        // The sensor reacts while the game runs, so the flag is read only after a few frames.
        engine.run_seconds(0.1);
        ASSERT_FALSE(senser->m_FlagActSenser) << "aiming at the fish moves the lesson on";
        ASSERT_TRUE(ui->m_FishingBtn.m_Button->interactable());
        Press("GameUiController.BTN_FS_Fishing");
        ASSERT_EQ(story->m_CntSequence, 4);
        ASSERT_TRUE(RunUntil([this] { return ui->m_FishHit; }, 10.0)) << "the tutorial fish bites";
    }
    // Taps through the explanation to the step that waits for the catch.
    void HearTheExplanation() {
        // Step 7 comes by itself once the fish is hooked; no tap is sent before it.
        ASSERT_TRUE(RunUntil([this] { return story->m_CntSequence == 7; }, 6.0));
        TapStory();  // still typing: the gate holds
        EXPECT_EQ(story->m_CntSequence, 7);
        EXPECT_EQ(Typed(), Line("CP01_3_3"));
        // Waits two seconds before each tap so that the line is complete, and stops tapping as
        // soon as step 12 is reached.
        TapUntilStep(12);
        ASSERT_EQ(story->m_CntSequence, 12);
    }

    Object* shadow_object = nullptr;
    FishShadowController* shadow = nullptr;
    StoryStartSenser* senser = nullptr;
};

TEST_F(Chapter1Lesson, TheFirstCatchOfTheTutorialFishOpensTheNewFishWindowAndItsCloseEndsTheLesson) {
    WalkToTheWater();
    EXPECT_TRUE(shadow_object->active_self());
    EXPECT_TRUE(shadow->PUB_Get_FlagTutorial());
    const Vec3 spot = Find("m_CP1_3_GoalPos/pos_Player").position();
    EXPECT_NEAR(ui->m_Player->object().position().x, spot.x, 0.01f) << "the hero walked to the water";
    EXPECT_NEAR(ui->m_Player->object().position().y, spot.y, 0.01f);
    EXPECT_EQ(Typed(), Line("CP01_3_1"));
    EXPECT_FALSE(ui->m_MenuBtn.m_Button->interactable()) << "only the fishing button is offered";
    EXPECT_TRUE(ui->m_RadyBtn.m_Button->interactable());

    AimCastAndHook();
    HearTheExplanation();
    EXPECT_FALSE(Gage().m_Flag_GageUpdStop) << "the gauge runs once the explanation is over";
    // The strikes stop when the fish is off the gauge, whether landed or lost; the window awaited
    // next is what proves the catch.
    StrikeUntilOff(true);
    ASSERT_TRUE(RunUntil([this] { return NewFishWindowOpen(); }, 6.0)) << "the first funango is a new fish";
    EXPECT_EQ(story->m_Localidxcp, EN_CP_IDX::CP1_3);
    Press("NewFishWindow.Close");
    EXPECT_EQ(story->m_Localidxcp, EN_CP_IDX::CP1_4);
    EXPECT_EQ(story->m_CntSequence, 0);
}

TEST_F(Chapter1Lesson, ALostTutorialFishIsExplainedAndCastForAgainUntilItIsLanded) {
    WalkToTheWater();
    AimCastAndHook();
    HearTheExplanation();
    // Strikes outside the target, up to twelve, until the gauge lets the fish go.
    StrikeUntilOff(false);
    ASSERT_FALSE(ui->m_FishHit) << "missed too often: the fish got away";
    EXPECT_EQ(story->m_CntSequence, 14);
    EXPECT_EQ(Typed(), Line("CP01_3_8"));
    // Typed has already run 2 s, so step 15 is checked about 3.6 s after the loss was seen.
    engine.run_seconds(1.6);
    EXPECT_EQ(story->m_CntSequence, 15);
    EXPECT_TRUE(ui->m_FishingBtn.m_Button->interactable());
    EXPECT_TRUE(story->m_HandGesture_new->active_self()) << "the pointer shows the cast button again";

    Press("GameUiController.BTN_FS_Fishing");
    // The counter goes back from 15 to 12, so the explanation is not heard again and the strikes
    // can follow the bite directly.
    EXPECT_EQ(story->m_CntSequence, 12) << "back to waiting for the catch";
    ASSERT_TRUE(RunUntil([this] { return ui->m_FishHit; }, 12.0)) << "the tutorial fish bites again";
    StrikeUntilOff(true);
    // The new-fish window still opens here, so the lost fish was not counted as the first catch.
    ASSERT_TRUE(RunUntil([this] { return NewFishWindowOpen(); }, 6.0));
    Press("NewFishWindow.Close");
    EXPECT_EQ(story->m_Localidxcp, EN_CP_IDX::CP1_4);
}

}  // namespace
}  // namespace gb::game
