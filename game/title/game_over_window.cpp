/*
 * Opening works in a fixed order: the sound, the message chosen by the kind of object passed in,
 * then the window. The typing speed is worked out from the message's length, so long and short
 * messages finish together; without a typewriter the text appears whole.
 */
#include "game/title/game_over_window.h"

#include <string>

#include "engine/core/utf8.h"
#include "engine/ui/text.h"
#include "engine/ui/typewriter.h"
#include "engine/ui/window_control.h"
#include "game/foundation/audio_manager.h"
#include "game/foundation/localize.h"
#include "game/foundation/sound_ids.h"
#include "game/foundation/text_key_list.h"

namespace gb::game {
GameOverWindow::GameOverWindow() : Component("GameOverWindow") {
    bind_method_int("PUB_Open", [this](int type) { PUB_Open(static_cast<EN_KIND_BATTLEOBJ>(type)); });
}

void GameOverWindow::Start() {
    if (m_RetryText) m_RetryText->set_text(Localize::Get(EN_STR_KEY_UI::LBL_GAMEOVER_RETRY));
}

void GameOverWindow::PUB_Open(EN_KIND_BATTLEOBJ type) {
    if (m_AudioMng) m_AudioMng->PUB_PlaySE(EN_SE::E33_GAME_OVER, 1.0f);
    // The table's line breaks come out of the lookup already.
    const std::string message = Localize::Get(KeyName(type));
    if (m_MesText) m_MesText->set_rich_text(true);
    if (m_MesTyping) {
        // Counts code points, not bytes: 30 kana are 90 bytes in UTF-8 but type at 30 / 2 = 15
        // characters per second.
        const auto characters = static_cast<float>(gb::decode_utf8(message).size());
        m_MesTyping->set_uses_unscaled_time(true);
        m_MesTyping->set_characters_per_second(characters / TYPE_TIME);
        m_MesTyping->show_text(message);
    } else if (m_MesText) {
        m_MesText->set_text(message);
    }
    if (m_ThisWind) m_ThisWind->open();
}

}  // namespace gb::game
