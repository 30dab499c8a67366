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

    // Strikes until the fish is off the gauge, landed or lost.
    void StrikeUntilOff(bool inside) {
        for (int i = 0; i < 12 && ui->m_FishHit; ++i)
            Strike(inside);
    }
    bool NewFishWindowOpen() const { return ui->m_Catch.m_NewFishWindow->is_open(); }
};

}  // namespace gb::game::test
