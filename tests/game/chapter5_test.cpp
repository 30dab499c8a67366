// Chapters 5 and 6 in the real game scene from seeded saves: into the temple and through its
// portal to the battle, the recollection to its end with either answer to its questions, and
// the final state on THE_PADOC.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "game/battle/acid_ball_pool.h"
#include "game/battle/ball_sprites.h"
#include "game/battle/battle_flag_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/world/disp_change_manager.h"
#include "game/world/pepole_controller.h"
#include "tests/game/chapter2_fixture.h"
#include "tests/game/shared_constants.h"

namespace gb::game {
namespace {

using Island = EN_ISLANDNUM;

constexpr int FIN_BEFORE_TEMPLE = 10;
constexpr int FIN_AFTER_BATTLE = 13;
constexpr int FIN_STORY_DONE = 14;
constexpr float FIGURE_NEAR_ENOUGH = 0.6f;
// The Brave dodges on while a ball flies at where he stood when it was spat.
constexpr float BALL_ON_BRAVE = 1.0f;

struct TemplePlay {
    StoryManager& From(int fin, Island island) {
        f.Preset("KeyStoryOldMap", static_cast<int>(island));
        sm = &f.Resume(fin, 0);
        return *sm;
    }
    void Enter(const char* senser) {
        f.Hero().set_position(f.At(senser));
        f.engine.run_seconds(0.5);
    }
    void Answer(bool left) {
        f.Press(left ? test::LEFT : test::RIGHT);
        f.engine.run_frame();
    }
    bool Asking() { return f.ui->m_SelectMessage->active_self(); }
    // Runs until the bubble's line is typed or answers are asked, as a player waits to read;
    // `watch` looks on at every tenth of a second.
    void WaitToRead(const std::function<void()>& watch = [] {}, float at_most = 12.0f) {
        for (float waited = 0.0f; waited < at_most; waited += 0.1f) {
            f.engine.run_seconds(0.1);
            watch();
            if (Asking() || (f.Bubble().PUB_IsOpen() && f.Bubble().PUB_IsTyped() && !sm->m_BlockStorySeqBtnFlag))
                return;
        }
    }
    std::string Shown() { return f.Bubble().m_Text->text(); }
    void ExpectAt(Vec3 position, const char* where) {
        EXPECT_LT(test::Distance(position, f.At(where)), FIGURE_NEAR_ENOUGH) << "at " << where;
    }
    void ExpectDistance(const char* who, const char* where) { ExpectAt(f.At(who), where); }

    // What the fight scene showed: how many balls broke on the Brave, whether both frogs ever
    // stood at once, and the most balls out together.
    struct Fight {
        int breaks_on_brave = 0;
        bool two_frogs = false;
        int most_balls_out = 0;
        std::set<const Object*> broken;
    };
    std::function<void()> FightWatch() {
        return [this] {
            const Object& brave = f.Find("m_CP1_1_pepoleController");
            const bool temple_frog = f.Find("m_CP5_4Flog_Animator").active_self();
            fight.two_frogs |= temple_frog && sm->m_BattleFlogObject->active_self();
            const AcidBallPool& pool = *static_cast<BattleFlagController*>(sm->m_BattleFlog)->m_AcidBallOya;
            fight.most_balls_out = std::max(fight.most_balls_out, static_cast<int>(pool.PUB_AliveCount()));
            for (const Object* ball : pool.m_AcidBall) {
                const bool broken = ball->active_self() &&
                                    ball->get_component<SpriteRenderer>()->sprite() == BALL_BREAK;
                if (!broken) {
                    fight.broken.erase(ball);
                } else if (fight.broken.insert(ball).second &&
                           test::Distance(ball->position(), brave.position()) < BALL_ON_BRAVE) {
                    ++fight.breaks_on_brave;
                }
            }
        };
    }

    test::Chapter2Fixture f;
    StoryManager* sm = nullptr;
    Fight fight;
};

class Chapter5 : public ::testing::Test, public TemplePlay {};

// The warp's sensor records chapter 11; the portal asks, a no asks again at the next visit, a
// yes records 12, the Brave dodges the balls the battle frog spits at him (it stands in for the
// temple's frog) to the last fight position, the hero is warped in
// beside him and after his last line the battle's part goes on at its step 10.
TEST_F(Chapter5, TheTemplesPortalLeadsToTheFightAndTheBattlesPartAtItsStepTen) {
    From(FIN_BEFORE_TEMPLE, Island::THE_PADOC);
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP5_1_1);
    EXPECT_FALSE(f.Warp("CP5_1_KaiteiShindenWarp_WarpSenser").m_FlagWarpNG);
    Enter("CP5_1_KaiteiShindenWarp_WarpSenser_storyStartSenser");
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP5_2_1);
    EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), 11);
    EXPECT_EQ(f.OnDisk("KeyFinEvCPNum"), FIN_BEFORE_TEMPLE);  // chapter 11 is not flushed
    f.engine.run_seconds(3.0);
    EXPECT_EQ(f.SlotInt("KeyStoryOldMap"), static_cast<int>(Island::KAITEISHINDEN));

    for (const bool go : {false, true}) {
        SCOPED_TRACE(go ? "yes" : "no");
        f.Hero().set_position(f.At("KaiteiShindenWarp_WarpSenser_IN"));
        f.engine.run_seconds(0.5);
        Enter("CP5_2_KaiteiShindenPortal_storyStartSenser");
        EXPECT_EQ(f.Typed(), f.Line("CP05_2_1"));
        f.TapStory();
        ASSERT_TRUE(Asking());
        Answer(go);
    }
    EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), 12);
    WaitToRead();
    EXPECT_EQ(Shown(), f.Line("CP05_3_1"));
    f.TapStory();
    WaitToRead();
    EXPECT_EQ(Shown(), f.Line("CP05_3_2"));
    f.TapStory();
    WaitToRead(FightWatch());
    EXPECT_EQ(Shown(), f.Line("CP05_3_3"));
    EXPECT_GE(fight.breaks_on_brave, 1) << "the frog spat at the Brave";
    EXPECT_FALSE(fight.two_frogs) << "one frog on screen at a time";
    EXPECT_LE(fight.most_balls_out, 1) << "single balls, not volleys";
    ExpectDistance("m_CP1_1_pepoleController", "CP5_2_VSBrave_VSPosOya/5");
    for (const char* line : {"CP05_3_4", "CP05_3_5", "CP05_3_6"}) {
        f.TapStory();
        WaitToRead();
        EXPECT_EQ(Shown(), f.Line(line));
    }
    ExpectAt(f.Hero().position(), "CP5_2_VSPlayer_StartPos");
    for (const char* line : {"CP05_3_7", "CP05_3_8", "CP05_3_9", "CP05_3_10", "CP05_3_11"}) {
        f.TapStory();
        WaitToRead();
        EXPECT_EQ(Shown(), f.Line(line));
    }
    f.TapStory();
    EXPECT_EQ(sm->m_Localnumcp, EN_CP_NUM::CP5_3);
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP5_3_1);
    EXPECT_EQ(sm->m_CntSequence, 11) << "step 10 ran and the battle started";
}

// Played from the resume after the battle to its end with each answer to the Indian's question
// and either answer to the Brave's: a no adds the Indian's reproach and a second choice; either
// way the past look came and went, the Indian raised his bell in his own look, Delfina spoke,
// the answers stood over the temple's anchor and went back, chapter 14 is on the disk and the hero is on his ship above the temple.
TEST(Chapter5Cases, TheRecollectionEndsOnTheShipAboveTheTempleWhateverIsAnswered) {
    struct Case {
        std::deque<bool> answers;  // left or right, in the order asked
        bool reproached;
    };
    // The first question has its no on the left; the others lead on either way.
    const Case cases[] = {{{false, true}, false}, {{true, false, false}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reproached ? "no first" : "yes first");
        TemplePlay play;
        StoryManager& sm = play.From(FIN_AFTER_BATTLE, Island::KAITEISHINDEN);
        play.ExpectDistance("m_CP1_1_pepoleController", "CP5_4_KAISOUmae_BravePos");
        play.ExpectAt(play.f.Hero().position(), "CP5_4_KAISOUmae_PlayerPos");
        const Vec2 answers_home = canvas_position(*play.f.ui->m_SelectMessage);
        std::deque<bool> answers = c.answers;
        bool past_seen = false, delfina_seen = false, reproached = false, answers_moved = true;
        bool bell_raised = false;
        const Animator& indian_look = *play.f.Find("m_CP3_2_Indian/UnitRoot/Body").get_component<Animator>();
        for (int turn = 0; turn < 120 && sm.m_Localnumcp == EN_CP_NUM::CP5_4; ++turn) {
            play.WaitToRead([&] { bell_raised |= indian_look.current_state() == "Skill"; });
            past_seen |= play.f.Find("GlobalVolume_KAISOU").active_self();
            delfina_seen |= play.f.Find("m_DelfinaPos").active_self() && play.Shown() == play.f.Line("CP05_4_18");
            reproached |= play.Shown() == play.f.Line("CP05_4_52");
            if (play.Asking()) {
                answers_moved &= canvas_position(*play.f.ui->m_SelectMessage) != answers_home;
                ASSERT_FALSE(answers.empty());
                play.Answer(answers.front());
                answers.pop_front();
            } else if (sm.m_StorySeqBtn->object().active_self()) {
                play.f.TapStory();
            }
        }
        play.f.engine.run_seconds(1.0);
        EXPECT_TRUE(answers.empty());
        EXPECT_TRUE(past_seen && delfina_seen && answers_moved);
        EXPECT_TRUE(bell_raised);
        EXPECT_EQ(reproached, c.reproached);
        EXPECT_EQ(sm.m_Localidxcp, EN_CP_IDX::CP6_1_1);
        EXPECT_FALSE(play.f.Find("GlobalVolume_KAISOU").active_self());
        EXPECT_EQ(canvas_position(*play.f.ui->m_SelectMessage), answers_home);
        EXPECT_EQ(play.f.OnDisk("KeyFinEvCPNum"), FIN_STORY_DONE);
        EXPECT_EQ(play.f.OnDisk("KeyStoryOldMap"), static_cast<int>(Island::THE_PADOC));
        play.ExpectAt(play.f.Hero().position(), "KaiteiShindenWarp_WarpSenser_OUT");
        EXPECT_EQ(play.f.ui->m_PlayerMode, EN_PRM_MODE::SHIP);
        // The clock held since the battle runs again, and shows.
        const auto* clock = play.f.ui->m_DayNightManager->object().get_component<DispChangeManager>();
        EXPECT_FALSE(clock->m_Flag_StopTime);
        EXPECT_TRUE(play.f.Find("TimeTab").active_self());
    }
}

// Resuming after the recollection, saved inside the temple, the hero is on THE_PADOC and the
// Brave, the Indian and the frog stand at their last places with their last lines.
TEST_F(Chapter5, TheFinalStateStandsOnThePadocForAHeroSavedInsideTheTemple) {
    From(FIN_STORY_DONE, Island::KAITEISHINDEN);
    EXPECT_EQ(f.SlotInt("KeyStoryOldMap"), static_cast<int>(Island::THE_PADOC));
    EXPECT_EQ(sm->m_Localidxcp, EN_CP_IDX::CP6_1_1);
    struct Stands {
        const char* who;
        const char* where;
        const char* line;  // null for the frog, who has none
    };
    const Stands stands[] = {{"m_CP1_1_pepoleController", "CP6_Yusha_POS", "CP06_1_1"},
                             {"m_CP3_2_Indian", "CP6_Indian_POS", "CP06_1_2"},
                             {"m_CP3_2_Flog_Animator", "CP6_Flog_POS", nullptr}};
    for (const Stands& s : stands) {
        SCOPED_TRACE(s.who);
        EXPECT_TRUE(f.Find(s.who).active_in_hierarchy());
        ExpectDistance(s.who, s.where);
        if (!s.line) continue;
        auto* talk = f.Find(s.who).get_component_in_children<PepoleController>(true);
        ASSERT_NE(talk, nullptr);
        EXPECT_EQ(talk->m_StoryTextKey, s.line);
    }
}

}  // namespace
}  // namespace gb::game
