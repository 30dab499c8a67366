/*
 * Handles two boosts in different ways. The material switch changes at once and is written to the
 * view, the controller and storage. The gauge boost goes through a question: BTN_CheckGage stores
 * the intended action in m_Mode, and BTN_CheckOk carries it out. Neither redraws the gauge button;
 * PUB_ReleaseText and PUB_TimeOutText do that.
 */
#include "game/menus/power_up_window.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"

namespace gb::game {

PowerUpWindow::PowerUpWindow() : Component("PowerUpWindow") {
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("BTN_CheckItem", [this] { BTN_CheckItem(); });
    bind_method("BTN_CheckGage", [this] { BTN_CheckGage(); });
    bind_method("BTN_CheckOk", [this] { BTN_CheckOk(); });
    bind_method("PUB_ReleaseText", [this] { PUB_ReleaseText(); });
    bind_method("PUB_TimeOutText", [this] { PUB_TimeOutText(); });
    bind_method("PUB_CloseCheck", [this] { PUB_CloseCheck(); });
    bind_method("PUB_CloseWindows", [this] { PUB_CloseWindows(); });
}

void PowerUpWindow::Start() {
    SetFixedLabels(m_Labels);
    m_ItemMode = Common::Get_SlotBool(Common::KEY_ITEMMODE, true);
    // The controller has its own copy of the switch, which must match the stored value from the
    // start.
    if (m_UiMng) m_UiMng->m_ItemMode = m_ItemMode;
    ShowItemMode();
    // A gauge boost may already be running when this starts, so the button is drawn from the
    // controller's state.
    const bool running = m_UiMng && m_UiMng->m_BoostMode == EN_BOOST::GAGE;
    ShowGage(running ? EN_STR_KEY_UI::LBL_BOOST_UNLOCK : EN_STR_KEY_UI::LBL_BOOST_RADY, running ? DIM : BRIGHT);
}

void PowerUpWindow::PUB_Open() {
    if (m_Window) m_Window->open();
}

void PowerUpWindow::ShowItemMode() {
    SetText(m_ItemBtn, m_ItemMode ? "ON" : "OFF");
    SetColor(m_ItemBtnImg, m_ItemMode ? BRIGHT : DIM);
}

// On this button DIM marks a running boost, while on the material switch it means off.
void PowerUpWindow::ShowGage(EN_STR_KEY_UI label, gb::Color color) {
    SetText(m_GageBtn, Localize::Get(label));
    SetColor(m_GageBtnImg, color);
}

void PowerUpWindow::BTN_CheckItem() {
    m_ItemMode = !m_ItemMode;
    ShowItemMode();
    if (m_UiMng) m_UiMng->m_ItemMode = m_ItemMode;
    Common::Set_SlotBool(Common::KEY_ITEMMODE, m_ItemMode);
}

// The controller's running boost decides: the gauge boost leads to the release question, another
// boost to a short message, none to the start question. A missing controller counts as none.
void PowerUpWindow::BTN_CheckGage() {
    const EN_BOOST running = m_UiMng ? m_UiMng->m_BoostMode : EN_BOOST::NULL_;
    if (running == EN_BOOST::GAGE) {
        m_Mode = MODE_RELEASE;
        AskCheck(EN_STR_KEY_UI::LBL_BOOST_UNLOCK_MES, EN_STR_KEY_UI::LBL_BOOST_UNLOCK);
        return;
    }
    if (running != EN_BOOST::NULL_) {
        // m_UiMng needs no check here, since a running boost can only have been read from it.
        if (m_UiMng->m_ShortMessage)
            m_UiMng->m_ShortMessage->call_method("PUB_ShowMessage", static_cast<int>(EN_STR_KEY_SH_MES::SH01_NOW_BOOST));
        return;
    }
    // This number is passed on unchanged as the ad service's mode.
    m_Mode = static_cast<int32_t>(EN_BOOST::GAGE);
    // The start question is asked in its own words every time, also after a release.
    AskCheck(EN_STR_KEY_UI::LBL_BOOST_CHECK_MES, EN_STR_KEY_UI::LBL_BOOST_OK);
}

void PowerUpWindow::AskCheck(EN_STR_KEY_UI mes, EN_STR_KEY_UI ok) {
    SetText(m_CheckTitle, Localize::Get(EN_STR_KEY_UI::LBL_BOOST_GAGE));
    SetText(m_CheckMes, Localize::Get(mes));
    SetText(m_CheckOk, Localize::Get(ok));
    if (m_CheckWind) m_CheckWind->open();
}

// A release goes straight to the controller. A start only requests the video, so the boost is not
// yet running when this returns.
void PowerUpWindow::BTN_CheckOk() {
    if (m_Mode == MODE_RELEASE) {
        if (m_UiMng) m_UiMng->PUB_BoostMode(MODE_RELEASE);
        return;
    }
    if (m_AdsManager) m_AdsManager->call_method("PUB_AdsVideo", m_Mode);
}

// Shown while the boost runs: the label names what a tap would now do.
void PowerUpWindow::PUB_ReleaseText() {
    ShowGage(EN_STR_KEY_UI::LBL_BOOST_UNLOCK, DIM);
}

void PowerUpWindow::PUB_TimeOutText() {
    if (m_UiMng) m_UiMng->PUB_PlaySE(EN_SE::E39_POWER_DOWN, 1.0f);
    // Back to the initial value; BTN_CheckGage sets m_Mode again before each question.
    m_Mode = MODE_RELEASE;
    ShowGage(EN_STR_KEY_UI::LBL_BOOST_RADY, BRIGHT);
}

void PowerUpWindow::PUB_CloseCheck() {
    if (m_CheckWind) m_CheckWind->close();
}

// The question is closed along with the window, so it cannot stay open alone.
void PowerUpWindow::PUB_CloseWindows() {
    PUB_CloseCheck();
    if (m_Window) m_Window->close();
}

}  // namespace gb::game
