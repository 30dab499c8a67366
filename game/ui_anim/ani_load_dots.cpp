/*
 * Elapsed time picks the frame in Update, and Show touches the image only when that frame changes.
 */
#include "game/ui_anim/ani_load_dots.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace gb::game {

void AniLoadDots::Awake() {
    for (size_t i = 0; i < m_Frames.size(); ++i)
        m_Frames[i] = DOTS_SHEET + std::to_string(i);
    m_Image = object().get_component<gb::Image>();
}

void AniLoadDots::OnEnable() {
    m_Elapsed = 0.0f;
    // No frame is -1, so Show(0) sets the sprite even if frame 0 was the last one shown.
    m_Shown = -1;
    Show(0);
}

void AniLoadDots::Update() {
    const float cycle = FRAME_TIME * static_cast<float>(m_Frames.size());
    // Wraps at three frames of 0.3 s: 1.0 s becomes 0.1 s, frame 0.
    m_Elapsed = std::fmod(m_Elapsed + engine().clock().unscaled_delta_time(), cycle);
    Show(static_cast<int>(m_Elapsed / FRAME_TIME));
}

void AniLoadDots::Show(int frame) {
    if (!m_Image || frame == m_Shown) return;
    m_Shown = frame;
    m_Image->set_sprite(m_Frames[static_cast<size_t>(frame)]);
}

}  // namespace gb::game
