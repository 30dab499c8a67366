/*
 * Joins the inherited volume settings to a two-state vibration switch. PUB_Init loads both; after
 * that either arrow flips m_Vibe, slides the labels and stores the new value.
 */
#include "game/menus/main_config_window.h"

#include "engine/engine.h"
#include "engine/save/save_store.h"
#include "engine/ui/text.h"
#include "game/foundation/common.h"
#include "game/foundation/localize.h"
#include "game/foundation/optional_views.h"
#include "game/foundation/text_keys.h"

namespace gb::game {

MainConfigWindow::MainConfigWindow() : Component("MainConfigWindow") {
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("BTN_LNG_Left", [this] { BTN_LNG_Left(); });
    bind_method("BTN_LNG_Right", [this] { BTN_LNG_Right(); });
    BindVolumeButtons(*this);
}

void MainConfigWindow::PUB_Init() {
    LoadVolumes();
    SetText(m_VibeText, Localize::Get(EN_STR_KEY_UI::LBL_CONF_VIBE));
    // The last argument is a count, VIBE_OFF + 1 = 2, for the two values 0 and 1.
    m_Vibe = Common::Get_GlobalIndex(Common::KEY_VIBE, VIBE_ON, VIBE_OFF + 1);
    SettingsCarousel::Place(engine().tweens(), m_VibeRect, m_Vibe, false);
}

void MainConfigWindow::FlipVibe() {
    m_Vibe = m_Vibe == VIBE_ON ? VIBE_OFF : VIBE_ON;
    SettingsCarousel::Place(engine().tweens(), m_VibeRect, m_Vibe, true);
    // Without a store the switch still flips, but the choice lasts no longer than this window.
    if (gb::SaveStore* store = Common::Store()) store->set_int(Common::KEY_VIBE, m_Vibe);
}

void MainConfigWindow::BTN_LNG_Left() {
    FlipVibe();
}

void MainConfigWindow::BTN_LNG_Right() {
    FlipVibe();
}

}  // namespace gb::game
