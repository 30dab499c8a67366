#pragma once
// A new game's real scene with chapter 1 started at one of its parts, and the player's moves
// the chapter asks for: taps once a line is typed, the field's buttons, aiming, striking.
#include <functional>
#include <string>

#include "engine/ui/text.h"
#include "game/field/fish_gage_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/ui_anim/ani_move_hol.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/localize.h"
#include "tests/game/story_fixture.h"

namespace gb::game::test {

class Chapter1Fixture : public StoryFixture {
public:
    // A new game settled in the game scene, the story moved on to `part` of chapter 1.
    void BeginAt(EN_CP_IDX part, int32_t step = 0) {
        NewStory();
        Settle();
        // The opening has started meanwhile: its timers and the pointer's chain go with it.
        story->CancelInvoke();
        story->HideHandGestures();
        story->m_CntSequence = step;
        story->PUB_StoryMainEvent(EN_CP_NUM::CP1, part);
    }
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 50.0); ++frame) {
            if (done()) return true;
            engine.run_frame();
        }
        return done();
    }
    std::string Shown() const { return story->m_MessageManager->m_Text->text(); }
    // The bubble's line once typed to its end.
    std::string Typed() {
        engine.run_seconds(2.0);
        return Shown();
    }
    static std::string Line(const char* key) { return Localize::GetMes(key); }
    // Taps through lines until the story reaches `step`; each line is typed before its tap.
    void TapUntilStep(int32_t step) {
        for (int i = 0; i < 20 && story->m_CntSequence < step; ++i) {
            engine.run_seconds(2.0);
            TapStory();
        }
    }

    FishGageController& Gage() { return *ui->m_FishGage; }
    // Strikes with the bar just inside (or well outside) the hit area, once the gauge takes strikes.
    void Strike(bool inside) {
        RunUntil([this] { return !Gage().m_Flag_GageUpdStop; }, 3.0);
        Object& bar = Gage().m_FishBar->object();
        engine.tweens().kill(&bar);
        const RectTransform& area = *Gage().m_HitArea->rect();
        bar.rect()->anchored_position.x =
            inside ? area.anchored_position.x + 1.0f : area.anchored_position.x + area.size_delta.x + 40.0f;
        Press("GameUiController.BTN_FS_Fishing");
    }
    // Strikes until the fish is off the gauge, landed or lost.
    void StrikeUntilOff(bool inside) {
        for (int i = 0; i < 12 && ui->m_FishHit; ++i)
            Strike(inside);
    }
    bool NewFishWindowOpen() const { return ui->m_Catch.m_NewFishWindow->is_open(); }
};

}  // namespace gb::game::test
