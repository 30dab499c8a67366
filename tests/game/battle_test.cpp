// The frog battle through the real scene, from a save at the battle's restart point: a ball
// of a volley that reaches the hero ends the game and the retry starts the part again with the
// save as it was; the frog's own shadow, landed with the ordinary reel gauge, costs it a hit
// point through the Brave's strike; the third landing ends the battle and hands the story on.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/physics/collider_shapes.h"
#include "engine/ui/joystick.h"
#include "engine/ui/window_control.h"
#include "game/story/story_manager.h"
#include "game/title/game_over_window.h"
#include "tests/game/battle_fixture.h"
#include "tests/support/sanitized_build.h"

namespace gb::game {
namespace {

using test::BattleFixture;

TEST(FrogBattle, ABallThatReachesTheHeroEndsTheGameAndTheRetryStartsAgainWithTheSaveKept) {
    BattleFixture f;
    f.EnterBattle();
    const auto before = f.engine.save().values();
    AcidBallPool& pool = *f.frog->m_AcidBallOya;
    // Hit while the frog is under water again after its spit, so the retry must bring it up.
    ASSERT_TRUE(f.RunUntil([&f, &pool] { return pool.PUB_AliveCount() > 0 && !f.frog->m_Flog_SpriteRenderer->enabled(); },
                           20.0))
        << "the frog spits and dives";
    Object* ball = nullptr;
    for (Object* one : pool.m_AcidBall) {
        if (one->active_self()) ball = one;
    }
    const int out = pool.PUB_AliveCount();
    // He runs into it: his feet, where the ball flies over the ground, meet it.
    const Vec2 feet = f.Hero().get_component<CircleCollider2D>()->offset() * f.Hero().local_scale().y;
    ASSERT_TRUE(f.RunUntil(
        [&f, ball, feet] {
            f.Hero().set_position(ball->position() - Vec3{feet.x, feet.y, 0.0f});
            return f.story->PUB_CheckGameover();
        },
        1.0))
        << "the hero is hit";
    EXPECT_EQ(pool.PUB_AliveCount(), out - 1) << "the ball that hit him goes, the others do nothing";
    auto& window = *f.Find("GameOverWindow").get_component<GameOverWindow>();
    EXPECT_TRUE(window.m_ThisWind->is_open());
    EXPECT_TRUE(f.Played("E33_GAME_OVER"));

    // The battle stops at its next step: no volley comes while the window is open.
    f.engine.run_seconds(6.0);
    EXPECT_EQ(pool.PUB_AliveCount(), 0);
    f.Press("StoryManager.PUB_GameOverWindowClose");
    ASSERT_TRUE(f.RunUntil([&f] { return !f.story->PUB_CheckGameover() && f.story->m_CntSequence == 1; }, 2.0));
    EXPECT_EQ(f.story->m_Localidxcp, EN_CP_IDX::CP5_3_1) << "in front of the portal again";
    EXPECT_EQ(f.engine.save().values(), before);
    f.engine.run_seconds(4.0);
    EXPECT_FALSE(f.frog->object().active_self()) << "the temple's frog stands for it until the battle";
    f.EnterBattle();
    EXPECT_EQ(f.frog->object().position(), f.Find("pos_CP5_2_VSFlog_BattleFlagController").position());
    EXPECT_TRUE(f.frog->m_Flog_SpriteRenderer->enabled()) << "back afloat";
    EXPECT_FALSE(f.frog->m_BattleFlog_Shadow->active_self());
}

// The mend: the frog's shadow carries a boss record of the battle's stage, so the field hands
// the landing to the frog instead of showing a catch.
TEST(FrogBattle, LandingTheFrogsShadowCostsAHitPointThroughTheBravesStrike) {
    BattleFixture f;
    f.EnterBattle();
    const ST_FIHS_PARA& record = f.frog->m_FishShadowController->PUB_GetFishPara();
    EXPECT_TRUE(record.m_FlagBoss);
    EXPECT_EQ(record.m_StageNum, BattleFlagController::BATTLE_STAGE);
    EXPECT_EQ(record.m_Areaidx, -1);
    EXPECT_EQ(record.m_KindFish, EN_KIND_FISH::N026_DOROHEDORO);
    const int landed = f.ui->m_CntLanded;
    f.CatchTheFrog();
    EXPECT_TRUE(f.RunUntil([&f] { return f.frog->m_Brave_Sword2_10->active_self(); }, 6.0)) << "the Brave draws";
    EXPECT_TRUE(f.RunUntil([&f] { return f.frog->m_FlogHP == 2; }, 6.0)) << "his strike costs a hit point";
    EXPECT_TRUE(f.Played("E35_DAMEGE"));
    EXPECT_FALSE(f.frog->m_Brave_Sword2_10->active_self());
    EXPECT_EQ(f.ui->m_CntLanded, landed + 1);
    EXPECT_FALSE(f.ui->m_Catch.m_GetFishImg && f.ui->m_Catch.m_GetFishImg->object().local_scale().x > 0.0f)
        << "no catch is shown";
    EXPECT_TRUE(f.RunUntil([&f] { return f.ui->m_FloatingJoystick->object().active_self(); }, 4.0))
        << "back in the water, the stick is the player's again";
    EXPECT_EQ(f.frog->m_MainSEQCnt, BattleFlagController::EN_FLOG_MAINSEQ::FLOG_ATTACK);
}

TEST(FrogBattle, TheThirdLandingEndsTheBattleAndHandsTheStoryOn) {
    if (gb::test::kSanitizedBuild)
        GTEST_SKIP() << "three whole rounds of the battle; one landing and its strike run in the test before";
    BattleFixture f;
    f.EnterBattle();
    for (int hp = 2; hp >= 0; --hp) {
        SCOPED_TRACE(hp);
        f.CatchTheFrog();
        ASSERT_TRUE(f.RunUntil([&f, hp] { return f.frog->m_FlogHP == hp; }, 10.0));
        if (hp > 0) {
            ASSERT_TRUE(f.RunUntil([&f] { return f.ui->m_FloatingJoystick->object().active_self(); }, 4.0));
        }
    }
    EXPECT_EQ(f.frog->m_Flog_Animator->get_int("SequenceCnt"), 1) << "the frog goes down";
    ASSERT_TRUE(f.RunUntil([&f] { return f.story->m_Localidxcp == EN_CP_IDX::CP5_4_1; }, 3.0));
    EXPECT_EQ(f.story->m_Localnumcp, EN_CP_NUM::CP5_4);
    EXPECT_EQ(f.SlotInt("KeyFinEvCPNum"), 13);
    EXPECT_FALSE(f.frog->object().active_self()) << "the temple's frog takes over";
    EXPECT_TRUE(f.Find("m_CP5_4Flog_Animator").active_self());
}

// The story's scene before the battle: each attack spits one ball straight at the Brave, where
// it breaks; the frog keeps attacking while the story holds "Attack" on.
TEST(FrogBattle, InTheStorysSceneEachAttackSpitsOneBallThatBreaksOnTheBrave) {
    BattleFixture f;
    f.frog->object().set_active(true);
    Object& brave = f.Find("m_CP1_1_pepoleController");
    brave.set_position(f.Find("CP5_2_VSBrave_StartPos").position());
    ASSERT_TRUE(f.story->m_BattleFlog->call_required("PUB_SetStoryEvent", 1)) << "as the story's scene calls it";
    EXPECT_EQ(f.frog->m_VSBrave_VSPos.size(), 6u) << "with the scene's six fight positions";
    f.frog->PUB_SetAttackFalseNone(true);
    f.frog->m_Flog_Animator->set_bool("Attack", true);
    AcidBallPool& pool = *f.frog->m_AcidBallOya;
    ASSERT_TRUE(f.RunUntil([&pool] { return pool.PUB_AliveCount() == 1; }, 2.0)) << "one ball";
    Object* ball = nullptr;
    for (Object* one : pool.m_AcidBall) {
        if (one->active_self()) ball = one;
    }
    ASSERT_TRUE(f.RunUntil([&f] { return f.Played("E30_FLOG_ATTACK_END"); }, 4.0)) << "it breaks";
    EXPECT_LT(std::hypot(ball->position().x - brave.position().x, ball->position().y - brave.position().y), 0.01f);
    EXPECT_EQ(f.frog->m_CntStory, 1);
    EXPECT_TRUE(f.frog->m_Flog_Animator->get_bool("Attack")) << "held on for the next spit";
    EXPECT_FALSE(f.story->PUB_CheckGameover());
    EXPECT_EQ(f.frog->m_MoveCnt, 0) << "no dive follows in the story's scene";
}

// Hit while the frog is on the line: the gauge closes and the frog gets away, so the lost
// hero cannot land it behind the game-over window.
TEST(FrogBattle, AHitWhileTheFrogIsOnTheLineLetsItGo) {
    BattleFixture f;
    f.EnterBattle();
    f.HeroAway();
    ASSERT_TRUE(f.RunUntil([&f] { return f.FishPhase(); }, 90.0));
    f.engine.run_seconds(2.1);
    ASSERT_TRUE(f.HookTheFrog());
    // What a ball's sensor does when it reaches him.
    f.story->PUB_GameOverNotification(EN_KIND_BATTLEOBJ::VS_DOROHEDORO);
    f.Find("GameOverWindow").get_component<GameOverWindow>()->PUB_Open(EN_KIND_BATTLEOBJ::VS_DOROHEDORO);
    EXPECT_FALSE(f.ui->m_FishHit) << "the gauge lets go";
    f.engine.run_seconds(3.0);
    EXPECT_TRUE(f.frog->m_Flog_SpriteRenderer->enabled()) << "the frog surfaces";
    EXPECT_EQ(f.frog->m_FlogHP, BattleFlagController::START_HP);
    EXPECT_EQ(f.frog->m_AcidBallOya->PUB_AliveCount(), 0) << "and spits no more";
}

}  // namespace
}  // namespace gb::game
