#pragma once
// The real game scene from a save that has finished the chapter before the frog battle, so the
// story resumes in front of the temple portal; the hero walks in, hears the Brave and the
// battle starts. The hero keeps out of the balls' reach (the far end of the temple) while the
// frog attacks and comes back to the shore to fish for it.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/acid_ball_pool.h"
#include "game/battle/battle_flag_controller.h"
#include "game/field/fish_gage_controller.h"
#include "game/field/aim_marker.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "tests/game/story_fixture.h"

namespace gb::game::test {

class BattleFixture : public StoryFixture {
public:
    static constexpr int FIN_BEFORE_BATTLE = 12;
    static constexpr int STEP_BATTLE = 11;

    BattleFixture() {
        engine.save().set_int("KeyFinEvCPNum_0", FIN_BEFORE_BATTLE);
        engine.save().set_int("KeyStoryOldMap_0", static_cast<int>(EN_ISLANDNUM::KAITEISHINDEN));
        Settle();
        frog = Find("CP5_2_VSFlog_BattleFlagController").get_component<BattleFlagController>();
    }

    Object& Hero() { return ui->m_Player->object(); }

    // Into the portal, through the warp-in and the Brave's line, to the battle's start.
    void EnterBattle() {
        ASSERT_EQ(story->m_Localidxcp, EN_CP_IDX::CP5_3_1);
        Hero().set_position(Find("CP5_2_KaiteiShindenPortal_storyStartSenser").position());
        ASSERT_TRUE(RunUntil([this] { return story->m_CntSequence == STEP_FIELD - 1; }, 10.0)) << "the Brave speaks";
        engine.run_seconds(3.0);  // his line is typed
        TapStory();
        ASSERT_TRUE(RunUntil([this] { return story->m_CntSequence == STEP_BATTLE; }, 1.0)) << "the battle starts";
    }

    // Far down the temple's hall, where no ball reaches in its lifetime.
    void HeroAway() { Hero().set_position(Find("PlayerStart").position() + Vec3{0.0f, -30.0f, 0.0f}); }

    bool FishPhase() const {
        return frog->m_MainSEQCnt == BattleFlagController::EN_FLOG_MAINSEQ::FISH &&
               frog->m_BattleFlog_Shadow->active_in_hierarchy() && !frog->m_FishShadowController->PUB_Get_FlagHitNone();
    }

    // From the shore below the pond, casts onto the frog's shadow until it bites, reeling the
    // float in whenever the frog has swum off; true once it bites.
    bool HookTheFrog() {
        Hero().set_position(Find("CP5_2_VSPlayer_StartPos").position());
        Press("GameUiController.BTN_MV_FishMode");
        engine.run_seconds(0.7);
        Object& marker = ui->m_FishMaker->object();
        for (int cast = 0; cast < CASTS; ++cast) {
            RunUntil([this] { return Resting(); }, 5.0);
            const Vec3 at = frog->m_BattleFlog_Shadow->position();
            marker.set_position({at.x, at.y, marker.position().z});
            engine.run_seconds(0.1);
            Press("GameUiController.BTN_FS_Fishing");
            if (RunUntil([this] { return ui->m_FishHit; }, 3.0)) return true;
            Press("GameUiController.BTN_FS_Fishing");
            RunUntil([this] { return !ui->m_FishWaite && !ui->m_Player->m_Waite; }, 3.0);
        }
        return false;
    }

    // The frog's shadow stays put between two frames: it rests before its next swim.
    bool Resting() {
        const Vec3 before = frog->m_BattleFlog_Shadow->position();
        engine.run_frame();
        const Vec3 after = frog->m_BattleFlog_Shadow->position();
        return before.x == after.x && before.y == after.y;
    }

    void Land() {
        for (int i = 0; i < 12 && ui->m_FishHit; ++i)
            Strike(true);
    }

    // One round: out of reach through the attack phase, then hooked and landed.
    void CatchTheFrog() {
        HeroAway();
        ASSERT_TRUE(RunUntil([this] { return FishPhase(); }, 90.0)) << "the frog hides as a shadow";
        engine.run_seconds(2.1);  // the Brave's call to fish has closed
        ASSERT_TRUE(HookTheFrog()) << "the frog bites";
        Land();
        ASSERT_FALSE(ui->m_FishHit) << "landed";
    }

    static constexpr int STEP_FIELD = 10;
    static constexpr int CASTS = 12;
    BattleFlagController* frog = nullptr;
};

}  // namespace gb::game::test
