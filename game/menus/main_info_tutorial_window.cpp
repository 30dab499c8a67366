/*
 * Reads the language index once in Start, after the base window's own start, and uses it to choose
 * which configured invite the button opens; an empty one is logged instead.
 */
#include "game/menus/main_info_tutorial_window.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "game/foundation/common.h"

namespace gb::game {

MainInfoTutorialWindow::MainInfoTutorialWindow() : TutorialWindow("MainInfoTutorialWindow") {
    bind_method("BTN_Discord", [this] { BTN_Discord(); });
}

void MainInfoTutorialWindow::Start() {
    TutorialWindow::Start();
    m_lang = Common::Get_GlobalIndex(Common::KEY_LANG, 0, static_cast<int32_t>(EN_LANG::NUM));
}

void MainInfoTutorialWindow::BTN_Discord() {
    const std::string& url = m_lang == 0 ? m_InviteJa : m_InviteOther;
    if (url.empty()) {
        gb::log::warning("tutorial: no chat invite is configured");
        return;
    }
    engine().device().open_url(url);
}

}  // namespace gb::game
