#include "game/services/video_card.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "game/foundation/localize.h"

namespace gb::game {

VideoCard::VideoCard() : Component("VideoCard") {
    bind_method("BTN_Close", [this] { BTN_Close(); });
}

void VideoCard::Start() {
    SetFixedLabels(m_Labels);
}

void VideoCard::PUB_Present(float seconds, std::function<void()> close) {
    m_Close = std::move(close);
    m_Left = seconds;
    ShowCount();
    object().set_active(true);
}

void VideoCard::PUB_Dismiss() {
    m_Close = nullptr;
    object().set_active(false);
}

void VideoCard::BTN_Close() {
    // The service dismisses the card once it has heard of the close.
    if (const std::function<void()> close = m_Close) close();
}

// The video plays in real time, as the service counts it, even while the game is paused.
void VideoCard::Update() {
    if (!m_Close) return;
    m_Left -= engine().clock().unscaled_delta_time();
    ShowCount();
}

void VideoCard::ShowCount() {
    if (!m_CountText) return;
    const int seconds = m_Left > 0.0f ? static_cast<int>(std::ceil(m_Left)) : 0;
    const std::string text = std::to_string(seconds);
    if (m_CountText->text() != text) m_CountText->set_text(text);
}

}  // namespace gb::game
