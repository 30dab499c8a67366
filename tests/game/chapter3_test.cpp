// Chapter 3 played in the real game scene from a save at the end of chapter 2 on DADAN: the
// hole's villager with his close-up, the price paid or not, and the way down the hole.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/localize.h"
#include "tests/game/chapter2_fixture.h"

namespace gb::game {
namespace {

using Chapter3Fixture = test::Chapter2Fixture;

constexpr const char* VILLAGER_SENSER = "CP3_1_Pepole_Hole_storyStartSenser";
constexpr const char* HOLE_KEY = "KEY_EVSUB_HOLE";
constexpr int FIN_CP2 = 2;

struct HolePlay {
    void Tap(const std::string& handler) {
        f.Press(handler);
        f.engine.run_frame();
    }
    void Answer(bool pay) {
        Tap(pay ? "GameUiController.BTN_SelectBtn(true)" : "GameUiController.BTN_SelectBtn(false)");
    }
    // From the resume to the villager's question, with a tap for each line as a player gives it.
    void ToTheQuestion(int gold) {
        sm = &f.Resume(FIN_CP2, gold);
        EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP3_1_1);
        f.TalkTo(VILLAGER_SENSER);
        EXPECT_EQ(f.Typed(), f.Line("CP03_1_1"));
        f.TapStory();
        EXPECT_EQ(f.Typed(), f.Line("CP03_1_2"));
        f.TapStory();
        // The close-up: CP03_1_3 is typed within the two seconds of zooming in, before the
        // step without a line of its own waits for the tap.
        EXPECT_EQ(f.Typed(), f.Line("CP03_1_3"));
        f.engine.run_seconds(0.5);  // the last zoom, with the line long typed
        EXPECT_EQ(sm->m_CntSequence, 5);
        EXPECT_TRUE(f.Bubble().PUB_IsTyped());
        f.TapStory();
        EXPECT_EQ(f.Typed(), f.Line("CP03_1_4"));
        f.TapStory();
        EXPECT_EQ(sm->m_CntSequence, 8);
    }

    Chapter3Fixture f;
    StoryManager* sm = nullptr;
};

class Chapter3 : public ::testing::Test, public HolePlay {};

// The tap after the close-up goes through although its line had been typed before the step.
TEST_F(Chapter3, TheCloseUpsTapIsTakenWhenItsLineWasTypedBeforeTheStep) {
    ToTheQuestion(300);
    EXPECT_FALSE(sm->m_StorySeqBtn->object().active_self());
    EXPECT_EQ(f.SlotInt("KeyGold"), 300);
}

// Step 9 with the hole closed or open and the gold short or enough: a closed hole takes the
// price from a hero who holds it, refuses one who does not, and an open one takes nothing.
TEST(Chapter3Cases, PayingTheHolesPriceTakesItOnlyOnceAndOnlyFromAHeroWhoHoldsIt) {
    struct Case {
        bool open;
        int gold;
        int gold_after;
        int fin_after;
        bool hole_after;
    };
    const Case cases[] = {
        {false, 300, 50, 3, true},
        {false, 100, 100, FIN_CP2, false},
        {true, 100, 100, 3, true},
        {true, 300, 300, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.open << ", gold " << c.gold);
        HolePlay play;
        play.f.Preset(HOLE_KEY, c.open ? 1 : 0);
        play.ToTheQuestion(c.gold);
        play.Answer(true);
        play.f.engine.run_seconds(4.0);
        EXPECT_EQ(play.f.SlotInt("KeyGold"), c.gold_after);
        EXPECT_EQ(play.f.SlotInt("KeyFinEvCPNum"), c.fin_after);
        EXPECT_EQ(play.f.SlotInt(HOLE_KEY) != 0, c.hole_after);
        EXPECT_EQ(play.f.Warp("m_Hole").m_FlagWarpNG, !c.hole_after);
        if (c.fin_after == 3) {
            EXPECT_EQ(play.sm->m_CntSequence, 0);  // waiting at the hole's mouth
            // Chapter 3's first finish is not flushed: the disk still holds chapter 2.
            EXPECT_EQ(play.f.OnDisk("KeyFinEvCPNum"), FIN_CP2);
        } else {
            EXPECT_EQ(play.sm->m_CntSequence, 9);
        }
    }
}

// Declined first, the price paid later through the villager's own offer opens the hole and
// moves the story on as the question's payment does.
TEST_F(Chapter3, TheVillagersOwnOfferOpensTheHoleAfterTheStorysQuestionWasDeclined) {
    ToTheQuestion(300);
    Answer(false);
    EXPECT_EQ(sm->m_CntSequence, 8);
    EXPECT_EQ(f.SlotInt("KeyGold"), 300);
    f.engine.run_seconds(1.0);
    f.ui->PayEvSubHole();
    f.engine.run_seconds(4.0);
    EXPECT_EQ(f.SlotInt("KeyGold"), 50);
    EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), 3);
    EXPECT_EQ(sm->m_CntSequence, 0);
    EXPECT_FALSE(f.Warp("m_Hole").m_FlagWarpNG);
}

// Down the hole the two land side by side underground and the Brave speaks his three lines;
// the frog scene's part follows.
TEST_F(Chapter3, DownTheHoleTheHeroAndTheBraveLandSideBySide) {
    ToTheQuestion(300);
    Answer(true);
    f.engine.run_seconds(4.0);
    f.Hero().set_position(f.At("CP3_1_Hole_storyStartSenser"));
    f.engine.run_seconds(1.0);
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP3_1_2);
    f.engine.run_seconds(3.0);  // the hole's loading cover
    EXPECT_EQ(f.Typed(), f.Line("CP03_1_5"));
    EXPECT_NEAR(f.Hero().position().x, f.At("m_CP3_1_PlayerPos").x, 0.6f);
    EXPECT_NEAR(f.At("m_CP1_1_pepoleController").x, f.At("m_CP3_1_BravePos").x, 0.6f);
    for (const char* line : {"CP03_1_6", "CP03_1_7"}) {
        f.TapStory();
        EXPECT_EQ(f.Typed(), f.Line(line));
    }
    f.TapStory();
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP3_2_1);
    EXPECT_FALSE(f.Bubble().PUB_IsOpen());
}

// Back on DADAN the captain's talk and the fifth villager's come in either order; only the
// fifth's ends the part, with chapter 5 recorded, and the four rumours are taken back.
TEST(Chapter3Cases, TheCaptainAndTheFifthVillagerTalkInEitherOrder) {
    for (const bool captain_first : {true, false}) {
        SCOPED_TRACE(captain_first ? "captain first" : "villager first");
        HolePlay play;
        play.sm = &play.f.Resume(4, 100);
        ASSERT_EQ(play.sm->m_Localidxcp, EN_CP_IDX::CP3_3_1);
        EXPECT_EQ(play.sm->m_CntSequence, 1);
        auto talk_to_the_captain = [&play] {
            play.f.TalkTo("m_CP1_7_CaptenCamera_storyStartSenser");
            for (const char* line : {"CP03_3_8", "CP03_3_9", "CP03_3_10"}) {
                EXPECT_EQ(play.f.Typed(), play.f.Line(line));
                play.f.TapStory();
            }
        };
        if (captain_first) {
            talk_to_the_captain();
            EXPECT_EQ(play.sm->m_CntSequence, 1);
            EXPECT_EQ(play.f.SlotInt("KeyFinEvCPNum"), 4);
        }
        play.f.TalkTo("m_CP3_3_Pepole_dadan5_padoc_StoryStartSenser");
        for (const char* line : {"CP03_3_5", "CP03_3_6", "CP03_3_7"}) {
            EXPECT_EQ(play.f.Typed(), play.f.Line(line));
            play.f.TapStory();
        }
        EXPECT_EQ(play.f.SlotInt("KeyFinEvCPNum"), 5);
        EXPECT_EQ(play.f.OnDisk("KeyFinEvCPNum"), 4);  // recorded without a flush
        EXPECT_EQ(play.sm->m_Localidxcp, EN_CP_IDX::CP3_4_1);
        EXPECT_EQ(play.sm->m_CntSequence, 1);  // waiting for the captain's talk
    }
}

// The captain's fare: the hero who holds 50 gold sails and lands at THE_PADOC with none left;
// the one who holds 49 hears the refusal, keeps his gold and is asked again.
TEST(Chapter3Cases, TheThirdVoyageTakesTheFareOnlyFromAHeroWhoHoldsIt) {
    for (const int gold : {50, 49}) {
        SCOPED_TRACE(testing::Message() << "gold " << gold);
        HolePlay play;
        Chapter3Fixture& fx = play.f;
        play.sm = &fx.Resume(5, gold);
        ASSERT_EQ(play.sm->m_Localidxcp, EN_CP_IDX::CP3_4_1);
        fx.TalkTo("m_CP1_7_CaptenCamera_storyStartSenser");
        EXPECT_EQ(fx.Typed(), fx.Line("CP03_4_1"));
        fx.TapStory();
        play.Answer(true);
        if (gold < 50) {
            EXPECT_EQ(fx.Typed(), Localize::GetMes("SPECIALPP_SHIPMOVE_NGMONEY"));
            fx.TapStory();
            EXPECT_EQ(play.sm->m_CntSequence, 1);
            EXPECT_EQ(fx.SlotInt("KeyGold"), gold);
            EXPECT_EQ(fx.SlotInt("KeyFinEvCPNum"), 5);
            continue;
        }
        EXPECT_EQ(fx.Typed(), Localize::GetMes("SPECIALPP_SHIPMOVE"));
        fx.TapStory();
        // The fare and the island are on the disk with the chapter's end, not after it.
        EXPECT_EQ(fx.OnDisk("KeyFinEvCPNum"), 6);
        EXPECT_EQ(fx.OnDisk("KeyGold"), 0);
        EXPECT_EQ(fx.OnDisk("KeyStoryOldMap"), static_cast<int>(EN_ISLANDNUM::THE_PADOC));
        fx.engine.run_seconds(45.0);  // boarding, the three legs and the landing
        EXPECT_EQ(fx.Typed(), fx.Line("CP03_4_2"));
        EXPECT_NEAR(fx.Hero().position().x, fx.At("m_CP4_1_PlayerPos").x, 0.1f);
        EXPECT_NEAR(fx.At("m_CP1_7_Capten").x, fx.At("m_CP4_1_CaptenPos").x, 0.1f);
        for (const char* line : {"CP03_4_3", "CP03_4_4", "CP03_4_5"}) {
            fx.TapStory();
            EXPECT_EQ(fx.Typed(), fx.Line(line));
        }
        fx.TapStory();
        EXPECT_EQ(play.sm->m_Localidxcp, EN_CP_IDX::CP4_1_1);
        EXPECT_FALSE(fx.Warp("m_CP3_2_Hole_OUT").m_FlagWarpNG);
        EXPECT_EQ(fx.SlotInt("KeyGold"), 0);
    }
}

}  // namespace
}  // namespace gb::game
