// Chapter 3's frog scene played in the real game scene from a save at the end of chapter 3's
// way down: the Indian's warning, the frog swallowing the Brave, and the hand-over to the
// talks on DADAN; a quit in the middle of it loses nothing.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/joystick.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/audio_manager.h"
#include "tests/game/chapter2_fixture.h"

namespace gb::game {
namespace {

constexpr int FIN_BEFORE_THE_FROG = 3;
constexpr int FIN_AFTER_THE_FROG = 4;
constexpr int FROG_SCENE_GOLD = 120;
constexpr const char* STORY_FROG_OBJECT = "m_CP3_2_Flog_Animator";
constexpr const char* FROG_SCENE_BRAVE = "m_CP1_1_pepoleController";
constexpr const char* FROG_SCENE_INDIAN = "m_CP3_2_Indian";
constexpr float FROG_SCENE_NEAR = 0.1f;

class FrogScene : public ::testing::Test {
protected:
    void Tap() {
        f.TapStory();
        f.engine.run_frame();
    }
    // Each line as a player reads it: typed to its end, then the tap.
    void Read(std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            EXPECT_EQ(f.Typed(), f.Line(line));
            Tap();
        }
    }
    std::string Music() { return f.ui->m_AudioMng->m_BGMSource->clip(); }
    Animator& Frog() { return *f.Find(STORY_FROG_OBJECT).get_component<Animator>(); }
    void ExpectAt(const char* who, const char* anchor) {
        EXPECT_NEAR(f.At(who).x, f.At(anchor).x, FROG_SCENE_NEAR) << who;
        EXPECT_NEAR(f.At(who).y, f.At(anchor).y, FROG_SCENE_NEAR) << who;
    }
    // From the resume over the path's sensor to the frog's roar, with every tap a player gives.
    void ToTheFrogsRoar() {
        sm = &f.Resume(FIN_BEFORE_THE_FROG, FROG_SCENE_GOLD);
        ASSERT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP3_2_1);
        EXPECT_TRUE(f.Find(FROG_SCENE_INDIAN).active_self());
        EXPECT_TRUE(f.Find(STORY_FROG_OBJECT).active_self());
        EXPECT_TRUE(f.Warp("m_CP3_2_Hole_OUT").m_FlagWarpNG);
        ExpectAt(FROG_SCENE_BRAVE, "m_CP3_1_BravePos");
        f.Hero().set_position(f.At("m_CP3_2_EventLine"));
        Read({"CP03_2_2"});
        // Behind the black cover the two stand on the path and the battle tune begins.
        f.engine.run_seconds(3.5);
        ExpectAt(FROG_SCENE_BRAVE, "m_CP3_2_pepleStratPos");
        EXPECT_EQ(Music(), "E03_BATTLE");
        Read({"CP03_2_3", "CP03_2_4"});
        // Told to keep off, they walk down to the shore; the Brave's answer follows the arrival.
        EXPECT_EQ(f.Typed(), f.Line("CP03_2_14"));
        f.engine.run_seconds(2.5);
        ExpectAt(FROG_SCENE_BRAVE, "CP3_2_BravePos");
        EXPECT_NEAR(f.Hero().position().x, f.At("CP3_2_PlayerPos").x, FROG_SCENE_NEAR);
        Read({"CP03_2_5", "CP03_2_6", "CP03_2_7", "CP03_2_8", "CP03_2_9"});
        EXPECT_EQ(f.Typed(), f.Line("CP03_2_10"));
        EXPECT_TRUE(Frog().get_bool("Talk"));
    }

    test::Chapter2Fixture f;
    StoryManager* sm = nullptr;
};

TEST_F(FrogScene, TheFrogTakesTheBraveAndTheStoryGoesOnToDadansTalks) {
    ToTheFrogsRoar();
    const Vec3 brave_at = f.At(FROG_SCENE_BRAVE);
    Tap();

    // The frog comes up to the shore, leaps onto the Brave and swallows him.
    f.engine.run_seconds(2.2);
    EXPECT_NEAR(f.At(STORY_FROG_OBJECT).y, f.At("m_CP3_2_Flog_GoalPos").y, FROG_SCENE_NEAR);
    EXPECT_FALSE(Frog().get_bool("Talk"));
    f.engine.run_seconds(2.0);
    EXPECT_NEAR(f.At(STORY_FROG_OBJECT).y, brave_at.y + 2.0f, FROG_SCENE_NEAR);
    EXPECT_EQ(Frog().get_int("StoryCnt"), 4);
    f.engine.run_seconds(1.0);
    EXPECT_FALSE(f.Find(FROG_SCENE_BRAVE).active_self());
    f.engine.run_seconds(4.0);
    ExpectAt(STORY_FROG_OBJECT, "m_CP3_2_Flog_StratPos");
    EXPECT_EQ(Frog().get_int("StoryCnt"), 6);

    Read({"CP03_2_11", "CP03_2_12", "CP03_2_13", "CP03_2_10"});
    f.engine.run_seconds(4.0);
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP3_3_1);
    EXPECT_EQ(sm->m_CntSequence, 1);  // waiting for the captain or the fifth villager
    EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), FIN_AFTER_THE_FROG);
    EXPECT_EQ(f.OnDisk("KeyFinEvCPNum"), FIN_BEFORE_THE_FROG);  // recorded without a flush
    EXPECT_EQ(f.SlotInt("KeyGold"), FROG_SCENE_GOLD);
    EXPECT_FALSE(f.Find(FROG_SCENE_INDIAN).active_self());
    EXPECT_FALSE(f.Find(STORY_FROG_OBJECT).active_self());
    EXPECT_FALSE(f.Warp("m_CP3_2_Hole_OUT").m_FlagWarpNG);
    EXPECT_FALSE(f.Bubble().PUB_IsOpen());
    EXPECT_TRUE(f.ui->m_FloatingJoystick->object().active_self());
    EXPECT_NE(Music(), "E03_BATTLE");
}

// Quit once the frog has the Brave: the disk holds the save as the scene found it, so the next
// session starts the scene over with the Brave back beside the hero.
TEST_F(FrogScene, AQuitAfterTheBraveIsTakenStartsTheSceneOver) {
    ToTheFrogsRoar();
    Tap();
    f.engine.run_seconds(5.5);
    ASSERT_FALSE(f.Find(FROG_SCENE_BRAVE).active_self());
    const int fin = f.OnDisk("KeyFinEvCPNum");
    EXPECT_EQ(fin, FIN_BEFORE_THE_FROG);
    EXPECT_EQ(f.OnDisk("KeyGold"), FROG_SCENE_GOLD);

    test::Chapter2Fixture next;
    StoryManager& resumed = next.Resume(fin, f.OnDisk("KeyGold"));
    EXPECT_EQ(resumed.m_Localidxcp, EN_CP_IDX::CP3_2_1);
    EXPECT_EQ(resumed.m_CntSequence, 1);
    EXPECT_TRUE(next.Find(FROG_SCENE_BRAVE).active_self());
    EXPECT_NEAR(next.At(FROG_SCENE_BRAVE).x, next.At("m_CP3_1_BravePos").x, FROG_SCENE_NEAR);
    EXPECT_NEAR(next.At(STORY_FROG_OBJECT).y, next.At("m_CP3_2_Flog_StratPos").y, FROG_SCENE_NEAR);
    EXPECT_TRUE(next.Warp("m_CP3_2_Hole_OUT").m_FlagWarpNG);
}

}  // namespace
}  // namespace gb::game
