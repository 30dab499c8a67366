/*
 * Shows a notice by queueing one whole animation at once: the panel opens along Y while the text
 * fades in, and both close again after a delay. No later call is needed to close it.
 */
#include "game/story/short_message.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/tween/fade.h"
#include "engine/ui/text.h"
#include "game/foundation/localize.h"

namespace gb::game {

ShortMessage::ShortMessage() : Component("ShortMessage") {
    bind_method_int("PUB_ShowMessage", [this](int id) { PUB_ShowMessage(static_cast<EN_STR_KEY_SH_MES>(id)); });
}

void ShortMessage::Start() {
    if (m_PanelRect) m_PanelRect->set_local_scale(InitVec);
    if (m_Mes) {
        m_Mes->set_text("");
        m_Mes->set_alpha(0.0f);
    }
}

void ShortMessage::PUB_ShowMessage(EN_STR_KEY_SH_MES id) {
    if (!m_Mes || !m_PanelRect) return;
    const std::string_view key = KeyName(id);
    if (key.empty()) {
        gb::log::warning("short notice " + std::to_string(static_cast<int>(id)) + " has no text key");
        return;
    }
    gb::TweenSystem& tweens = engine().tweens();
    // An earlier notice may still have its delayed close pending; left alive, that close would
    // shut the new notice early.
    tweens.kill(m_Mes);
    tweens.kill_all_of(*m_PanelRect);
    m_Mes->set_color({1.0f, 1.0f, 1.0f, 0.0f});
    m_PanelRect->set_local_scale(InitVec);
    m_Mes->set_text(Localize::Get(key));
    tweens.scale_y(*m_PanelRect, 1.0f, OPEN_TIME).unscaled();
    gb::fade(tweens, *this, *m_Mes, 1.0f, OPEN_TIME).delay(TEXT_IN_DELAY).unscaled();
    // Delays count from the call: the text is fully in at 0.1 + 0.2 = 0.3 s, and closing runs from
    // 1.2 to 1.3 s.
    gb::fade(tweens, *this, *m_Mes, 0.0f, CLOSE_TIME).delay(CLOSE_DELAY).unscaled();
    tweens.scale_y(*m_PanelRect, 0.0f, CLOSE_TIME).delay(CLOSE_DELAY).unscaled();
}

}  // namespace gb::game
