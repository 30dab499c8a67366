// Chapter 1 played in the real game scene from a new game: the Brave calls the hero over,
// waits for him, introduces himself through taps on the story-advance button, and hands the
// story to the fishing lesson.
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "game/story/story_start_senser.h"
#include "game/world/disp_change_manager.h"
#include "tests/game/story_fixture.h"

namespace gb::game {
namespace {

using test::StoryFixture;

class Chapter1 : public ::testing::Test {
protected:
    void SetUp() override {
        f.NewStory();
        f.Start();
        sm = f.engine.find("StoryManager")->get_component<StoryManager>();
        f.story = sm;
        brave_anchor = f.engine.find("m_CP1_1_Camera");
        senser = f.engine.find("m_CP1_1_storyStartSenser")->get_component<StoryStartSenser>();
        ASSERT_NE(brave_anchor, nullptr);
    }
    // The line the bubble shows once it has been typed to its end.
    std::string Typed() {
        f.engine.run_seconds(2.0);
        return f.Bubble().m_Text->text();
    }
    std::string Line(const char* key) { return Localize::GetMes(key); }
    Object* Followed() { return sm->m_VirtualCamera->follow(); }
    // The hero steps onto the Brave's sensor.
    void WalkUpToTheBrave() {
        sm->m_Player->object().set_position(senser->object().position());
        f.engine.run_seconds(0.2);
    }

    StoryFixture f;
    StoryManager* sm = nullptr;
    Object* brave_anchor = nullptr;
    StoryStartSenser* senser = nullptr;
};

// The first morning: the field is held still, the camera goes to the Brave for his call, comes
// back, and the pointer shows how to walk before the Brave's sensor waits for the hero.
TEST_F(Chapter1, ANewGameCallsTheHeroOverAndTheBraveWaitsForHim) {
    f.engine.run_seconds(0.2);
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP1_1);
    EXPECT_FALSE(f.engine.find("TimeTab")->active_self()) << "the clock is hidden for the chapter";
    EXPECT_FALSE(f.engine.find("m_CP1_7_Capten")->active_self()) << "the captain is not on the pier yet";
    EXPECT_TRUE(f.engine.find("Systems")->get_component<DispChangeManager>()->m_Flag_StopTime);
    EXPECT_FALSE(f.ui->m_MenuBtn.m_Button->interactable());

    const float load = f.ui->PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN);
    f.engine.run_seconds(load + 0.1);
    EXPECT_EQ(Followed(), brave_anchor) << "the camera goes to the Brave after the load time";
    EXPECT_FALSE(f.Bubble().PUB_IsOpen());
    f.engine.run_seconds(0.5);
    EXPECT_EQ(f.Bubble().m_Tra, brave_anchor);
    EXPECT_EQ(Typed(), Line("CP01_1_1"));
    f.engine.run_seconds(0.1);  // 2 s after the line: back to the hero
    EXPECT_EQ(Followed(), &sm->m_Player->object());

    f.engine.run_seconds(1.0);
    for (const char* door : {"Door_House1", "Door_House2", "Door_House3"})
        EXPECT_FALSE(f.engine.find(door)->active_self()) << door << " is shut during the opening";
    EXPECT_FALSE(f.Bubble().PUB_IsOpen()) << "the Brave's call ends before the pointer shows the way";
    EXPECT_TRUE(sm->m_HandGesture->active_self());
    EXPECT_FALSE(sm->m_StorySeqBtn->object().active_self());
    EXPECT_FALSE(senser->m_FlagActSenser) << "the Brave waits only once the pointer is done";
    f.engine.run_seconds(3.6);
    EXPECT_FALSE(sm->m_HandGesture->active_self());
    EXPECT_TRUE(senser->m_FlagActSenser);

    // The hero walks up to the Brave: the story idles until the hero talks to him.
    WalkUpToTheBrave();
    EXPECT_EQ(sm->m_Localnumcp, EN_CP_NUM::NONE);
    EXPECT_FALSE(f.ui->m_FloatingJoystick->object().active_self());
    EXPECT_TRUE(sm->m_HandGesture_new->active_self()) << "the pointer shows the talk button";
    EXPECT_TRUE(senser->m_SenserBlock) << "walking in again does not restart the call";
    EXPECT_EQ(senser->m_idxcp, EN_CP_IDX::CP1_2);
}

// Talking to the Brave: each of his two lines waits for a tap once it is typed, and the last
// tap starts the fishing lesson.
TEST_F(Chapter1, TheBravesIntroductionMovesOnByTapsOnceEachLineIsTyped) {
    f.engine.run_seconds(12.0);  // the call and the pointer's lesson
    WalkUpToTheBrave();
    ASSERT_EQ(senser->m_idxcp, EN_CP_IDX::CP1_2);
    senser->PUB_EventExec();  // the talk button's path, as the townsperson passes it on
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP1_2);
    EXPECT_FALSE(sm->m_HandGesture_new->active_self());
    EXPECT_TRUE(sm->m_StorySeqBtn->object().active_self());
    f.TapStory();  // too early: the line is still opening
    EXPECT_EQ(Typed(), Line("CP01_2_2"));
    f.TapStory();
    EXPECT_EQ(Typed(), Line("CP01_2_3"));
    EXPECT_EQ(f.Bubble().m_Tra, brave_anchor);
    f.TapStory();
    EXPECT_EQ(sm->m_Localnumcp, EN_CP_NUM::CP1);
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP1_3);
    EXPECT_EQ(sm->m_CntSequence, 0);
}

// The Brave is a townsperson of kind YUSYA: once he waits, the check button talks to him, and
// his talk is what starts his introduction.
TEST_F(Chapter1, TheCheckButtonTalksToTheBraveOnceHeWaits) {
    f.engine.run_seconds(12.0);
    WalkUpToTheBrave();
    ASSERT_EQ(senser->m_idxcp, EN_CP_IDX::CP1_2);
    EXPECT_EQ(f.ui->m_CheckMode, EN_CHECK::YUSYA);
    f.Press("GameUiController.BTN_Check");
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP1_2);
    EXPECT_EQ(Typed(), Line("CP01_2_2"));
}

}  // namespace
}  // namespace gb::game
