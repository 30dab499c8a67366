#pragma once
// The real game scene on the first island, ready to fish: the hero has walked into the
// shore's fishing area, the fish-mode bar is out and the area's shadow is in the water. Helpers aim,
// cast, wait for the bite, strike inside or outside the hit area and wait for the float.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input/keyboard.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/window_control.h"
#include "game/field/aim_marker.h"
#include "game/field/fish_gage_controller.h"
#include "game/field/fish_maker_manager.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/main_player_controller.h"
#include "game/ui_anim/ani_move_hol.h"
#include "tests/game/field_fixture.h"

namespace gb::game::test {

// Stands in for the story engine: counts the steps the fishing asks of it.
struct StoryRecorder : Component {
    StoryRecorder() : Component("StoryManager") {
        bind_method("PUB_StorySeq", [this] { ++seq; });
        bind_method("PUB_NEXT_CntSequence", [this] { ++next; });
        bind_method_int("Change_Joystick", [](int) {});
    }
    int seq = 0;
    int next = 0;
};

class FishingFixture : public FieldFixture {
public:
    static constexpr int32_t AREA = 0;  // the shore area just below the hero's start
    static constexpr double WALK_DOWN_SECONDS = 0.8;
    static constexpr Vec3 OPEN_WATER{6.5f, 30.5f, 0.0f};
    static constexpr Vec2 SHORE_SPAWN{13.5f, 27.5f};  // a spawn point of the shore area, below the start


    GameUiController& Ready() {
        StartAndSettle();
        // Down the beach into the shore's fishing area.
        engine.keyboard().push(Key::Down, true);
        engine.run_seconds(WALK_DOWN_SECONDS);
        engine.keyboard().push(Key::Down, false);
        engine.run_frame();
        spawner = ui->m_FishMakerManager;
        EXPECT_NE(spawner, nullptr);
        shadow = spawner ? spawner->PUB_GetShadow(AREA, true) : nullptr;
        EXPECT_NE(shadow, nullptr);
        EXPECT_TRUE(RunUntil([this] { return ShadowHookable(); }, 12.0)) << "the shore's fish shows";
        shadow->m_MAXmoveSpeed = 0.0f;  // it stays where it was put
        Press("GameUiController.BTN_MV_FishMode");
        engine.run_seconds(0.7);
        sounds.clips.clear();
        return *ui;
    }

    bool ShadowHookable() const {
        return spawner->PUB_IsAlive(AREA, true) && shadow->object().active_in_hierarchy() &&
               !shadow->PUB_Get_FlagHitNone() &&
               shadow->object().get_component<SpriteRenderer>()->alpha() >= FishMakerManager::SHADOW_ALPHA;
    }

    Object& Marker() { return ui->m_FishMaker->object(); }
    void Aim(Vec3 at) {
        Marker().set_position({at.x, at.y, Marker().position().z});
        engine.run_seconds(0.1);  // the marker feels the water under it
    }
    // Open water of the bay, out of reach of the area's spawn points, so bites there come only
    // from the test.
    void AimAway() { Aim(OPEN_WATER); }

    // Casts and waits for the float to lie in the water.
    void Cast() {
        Press("GameUiController.BTN_FS_Fishing");
        EXPECT_TRUE(RunUntil([this] { return ui->m_Player->m_FishOn; }, 3.0)) << "the float lands";
    }
    void CastAtShadow(EN_KIND_FISH kind, int32_t stage = 0) {
        shadow->PUB_SetFishPara(kind, stage, false, AREA, true);
        Aim(shadow->object().position());
        Cast();
        EXPECT_TRUE(RunUntil([this] { return ui->m_FishHit; }, 8.0)) << "the fish bites";
    }
    // A bite as the float's hook zone reports it, of any fish.
    void Bite(EN_KIND_FISH kind, int32_t stage, float size = 30.0f) {
        ST_FIHS_PARA para;
        para.m_KindFish = kind;
        para.m_StageNum = stage;
        para.m_FishSize = size;
        para.m_Areaidx = AREA;
        para.m_FlagMain = true;
        ui->PUB_FishHit_OnBite(para, shadow->object(), false);
    }

    void Land() {
        for (int i = 0; i < 12 && ui->m_FishHit; ++i)
            Strike(true);
        EXPECT_FALSE(ui->m_FishHit) << "landed";
    }
    // The float is back at the hero and the catch is shown.
    void WaitFloatBack() {
        EXPECT_TRUE(
            RunUntil([this] { return !ui->m_Player->m_Waite && !ui->m_Player->m_Uki->active_self(); }, 4.0));
    }
    void CatchAndClose(EN_KIND_FISH kind, int32_t stage) {
        AimAway();
        Cast();
        Bite(kind, stage);
        Land();
        WaitFloatBack();
        if (NewFishWindow().is_open()) Press("NewFishWindow.Close");
    }
    WindowControl& NewFishWindow() { return *ui->m_Catch.m_NewFishWindow; }
    float RowX(size_t i) { return ui->m_Catch.m_MatRows[i].m_Row->rect()->anchored_position.x; }
    std::string RowName(size_t i) { return ui->m_Catch.m_MatRows[i].m_Name->text(); }

    FishMakerManager* spawner = nullptr;
    FishShadowController* shadow = nullptr;
};

}  // namespace gb::game::test
