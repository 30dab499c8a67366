/*
 * Keeps the rod speed between 1 and the length of its gauge and passes it to the player, the label
 * and the save store. Start takes the stored value, and the two buttons step it through
 * VolumeMeter into ChangeSpeed. Opening and closing swap the fishing buttons with the close
 * button, and m_open lets BTN_Close act once per opening.
 */
#include "game/menus/main_lod_setting_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/window_control.h"
#include "game/field/main_player_controller.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/foundation/text_keys.h"

namespace gb::game {

MainLodSettingWindow::MainLodSettingWindow() : Component("MainLodSettingWindow") {
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("PUB_Close", [this] { PUB_Close(); });
    bind_method("BTN_Right", [this] { BTN_Right(); });
    bind_method("BTN_Left", [this] { BTN_Left(); });
    bind_method("BTN_Close", [this] { BTN_Close(); });
}

int32_t MainLodSettingWindow::PUB_MaxSpeed() const {
    return m_Maters.empty() ? SPEED_CELLS : static_cast<int32_t>(m_Maters.size());
}

void MainLodSettingWindow::Start() {
    m_mes = Localize::Get(EN_STR_KEY_UI::LBL_ROD_SETTING);
    const int32_t stored = Common::Get_SlotInt(Common::KEY_RODSPEED, DEFAULT_SPEED);
    // With 10 cells a stored 14 becomes 10 and a stored 0 becomes 1. The maximum is at least 1, as
    // clamp needs its bounds in order. The corrected value is saved only when a button next
    // changes the speed.
    m_Speed = std::clamp(stored, 1, PUB_MaxSpeed());
    if (m_Speed != stored)
        gb::log::warning("RodSpeed holds " + std::to_string(stored) + ", outside 1.." +
                         std::to_string(PUB_MaxSpeed()) + "; using " + std::to_string(m_Speed));
    if (m_Player) m_Player->PUB_RodSetting(m_Speed);
    VolumeMeter::Show(m_Maters, m_Speed);
    ShowSpeed();
}

void MainLodSettingWindow::BTN_Right() {
    ChangeSpeed(VolumeMeter::Raise(m_Maters, m_Speed, PUB_MaxSpeed()));
}

void MainLodSettingWindow::BTN_Left() {
    ChangeSpeed(VolumeMeter::Lower(m_Maters, m_Speed, 1));
}

void MainLodSettingWindow::ChangeSpeed(int32_t speed) {
    m_Speed = speed;
    if (m_Player) m_Player->PUB_RodSetting(m_Speed);
    ShowSpeed();
    Common::Set_SlotInt(Common::KEY_RODSPEED, m_Speed);
}

void MainLodSettingWindow::ShowSpeed() {
    SetText(m_SpeedText, m_mes + std::to_string(m_Speed));
}

void MainLodSettingWindow::SlideY(gb::Object* part, float y) {
    if (!part || !part->rect()) return;
    // Ends a slide still running, so that a quick open and close do not pull the part two ways.
    engine().tweens().kill(part);
    engine().tweens().anchor_move_y(*part, y, SLIDE_TIME);
}

void MainLodSettingWindow::PUB_Open() {
    SlideY(m_FishBtnsRect, HIDDEN_Y);
    SlideY(m_CloseBtnRect, 0.0f);
    if (m_CloseBtn) {
        // Earlier bindings go first; otherwise each opening would add another, and one tap would
        // run them all.
        m_CloseBtn->on_click().clear();
        m_CloseBtn->bind_click(*this, "BTN_Close");
    }
    m_open = true;
}

void MainLodSettingWindow::PUB_Close() {
    SlideY(m_CloseBtnRect, HIDDEN_Y);
    SlideY(m_FishBtnsRect, 0.0f);
}

void MainLodSettingWindow::BTN_Close() {
    if (!m_open) return;
    // Cleared before the window closes, so a second tap does nothing.
    m_open = false;
    if (m_Window) m_Window->close();
}

}  // namespace gb::game
