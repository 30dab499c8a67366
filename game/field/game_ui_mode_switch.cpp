/*
 * Switches the field between moving and fishing. Either button sets the mode, tells the player and
 * has SwitchBars slide one button bar out and then the other in. m_DoWaite is set from the press
 * until the second slide ends, and a press in that time gets only the refusing sound.
 */
#include "engine/core/object.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/text_keys.h"

namespace gb::game {

// The move-mode bar shows; the fish-mode bar hides folded, ready to unfold.
void GameUiController::ShowStartBars() {
    m_MoveModeBtns.SetShown(true);
    // Starts one SLIDE_X out of place, so that the slide by -SLIDE_X in SwitchBars brings the bar
    // home.
    m_FishModeBtns.Shift(FieldButtonBar::SLIDE_X);
    m_FishModeBtns.SetShown(false);
}

void GameUiController::BTN_MV_FishMode() {
    if (m_DoWaite) {  // a slide is still running
        PUB_PlaySE(EN_SE::E14_GUI_WAITE, 1.0f);
        return;
    }
    m_DoWaite = true;
    PUB_PlaySE(EN_SE::E08_FISH_MODE, 1.0f);
    m_PlayerMode = EN_PRM_MODE::FISH;
    if (m_Player) m_Player->PUB_FishingMode(true);
    SwitchBars(m_MoveModeBtns, m_FishModeBtns);
}

void GameUiController::BTN_FS_MoveMode() {
    if (m_DoWaite) {  // a slide is still running
        PUB_PlaySE(EN_SE::E14_GUI_WAITE, 1.0f);
        return;
    }
    // The hero is casting or reeling, or the float is out.
    if ((m_Player && m_Player->m_Waite) || m_FishWaite) {
        PUB_PlaySE(EN_SE::E14_GUI_WAITE, 1.0f);
        CallLink(m_ShortMessage, "PUB_ShowMessage", static_cast<int>(EN_STR_KEY_SH_MES::SH50_FIHS_OFF));
        return;
    }
    m_DoWaite = true;
    PUB_PlaySE(EN_SE::E18_MOVE_MODE, 1.0f);
    m_PlayerMode = EN_PRM_MODE::MOVE;
    if (m_Player) m_Player->PUB_FishingMode(false);
    SwitchBars(m_FishModeBtns, m_MoveModeBtns);
}

void GameUiController::SwitchBars(const FieldButtonBar& from, const FieldButtonBar& to) {
    // The slides end later, when the controller may be gone. The callbacks test this weak pointer
    // before they touch the bars or m_DoWaite, which are members and go with it.
    std::weak_ptr<gb::Component> alive = weak_from_this();
    from.Slide(FieldButtonBar::SLIDE_X, [this, alive, &from, &to] {
        if (alive.expired()) return;
        to.SetShown(true);
        from.SetShown(false);
        to.Slide(-FieldButtonBar::SLIDE_X, [this, alive] {
            if (!alive.expired()) m_DoWaite = false;
        });
    });
}

void GameUiController::PUB_ControlRadyBtn(bool mode) {
    m_MenuBtn.SetInteractable(mode);
    m_MenuBtn.FadeNameTo(mode ? 1.0f : DIM_ALPHA, FADE_TIME);
}

}  // namespace gb::game
