/*
 * Guards the review prompt with m_Exec, the in-memory copy of the saved KEY_REVIEW flag. Start
 * reads it, and PUB_Open either opens the window and sets both, or gives the joystick straight
 * back. BTN_ReviewOn asks the platform for a review and closes the window itself, leaving the
 * joystick to PUB_Close.
 */
#include "game/services/main_review_window.h"

#include "engine/engine.h"
#include "engine/services/review_service.h"
#include "engine/services/services.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"

namespace gb::game {

MainReviewWindow::MainReviewWindow() : Component("MainReviewWindow") {
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("BTN_ReviewOn", [this] { BTN_ReviewOn(); });
    bind_method("PUB_Close", [this] { PUB_Close(); });
}

void MainReviewWindow::Start() {
    const gb::SaveStore* store = Common::Store();
    // With no store this stays false, and the prompt can then open once in this run.
    m_Exec = store && store->get_bool(Common::KEY_REVIEW, false);
}

void MainReviewWindow::PUB_Open() {
    if (m_Exec || !m_Window) {
        // The story hid the joystick and stopped the clock for the prompt: give them back.
        if (m_UiMng) m_UiMng->PUB_ChangeJoystick(true);
        return;
    }
    SetFixedLabels(m_Labels);
    if (m_UiMng) m_UiMng->PUB_PlaySE(EN_SE::E17_NEW_GET, 1.0f);
    m_Window->open();
    // Marked on opening, not on an answer, so whichever button is pressed the prompt counts as
    // shown.
    m_Exec = true;
    if (gb::SaveStore* store = Common::Store()) store->set_bool(Common::KEY_REVIEW, true);
}

void MainReviewWindow::BTN_ReviewOn() {
    if (m_UiMng) m_UiMng->PUB_PlaySE(EN_SE::E01_CLICK, 1.0f);
    // Each step waits for the platform's answer; an error ends the flow without a word.
    gb::Engine* game = &engine();
    const auto launch = [game, owner = weak_from_this()](const gb::Answer<gb::ReviewInfo>& info) {
        if (info.ok()) game->services().review().launch_review_flow(*info.value, {owner, [](const auto&) {}});
    };
    game->services().review().request_review_info({weak_from_this(), launch});
    // The window closes at once, while the platform's answer may still be on its way.
    if (m_Window) m_Window->close();
}

void MainReviewWindow::PUB_Close() {
    if (m_UiMng) {
        m_UiMng->PUB_PlaySE(EN_SE::E02_BACK, 1.0f);
        m_UiMng->PUB_ChangeJoystick(true);
    }
}

}  // namespace gb::game
