/*
 * Turns the marker's trigger contacts into its look: green icon and coloured rings over a fish
 * area, red icon and grey rings otherwise. m_SpriteMode remembers the look shown and m_Hit the
 * contact.
 */
#include "game/field/aim_marker.h"

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace gb::game {
namespace {

constexpr gb::Color OK_ICON{0.0f, 1.0f, 0.0f, 1.0f};
constexpr gb::Color OK_RING{1.0f, 0.0f, 0.0f, 1.0f};
constexpr gb::Color OK_RING_MIDDLE{1.0f, 0.92156863f, 0.015686275f, 1.0f};
constexpr gb::Color NG_ICON{1.0f, 0.0f, 0.0f, 1.0f};
constexpr gb::Color NG_RING{0.5f, 0.5f, 0.5f, 1.0f};

bool IsFishArea(const gb::Collider2D& other) {
    return other.tag() == FishMakerController::FISH_AREA_TAG;
}

}  // namespace

void FishMakerController::SetLook(bool ok) {
    m_SpriteMode = ok;
    if (m_Icon) {
        m_Icon->set_sprite(ok ? m_OkSprite : m_NgSprite);
        m_Icon->set_color(ok ? OK_ICON : NG_ICON);
    }
    for (std::size_t i = 0; i < m_Meshes.size(); ++i) {
        if (!m_Meshes[i]) continue;
        m_Meshes[i]->set_color(!ok ? NG_RING : (i == 1 ? OK_RING_MIDDLE : OK_RING));
    }
}

void FishMakerController::PUB_Exit() {
    m_Hit = false;
    SetLook(false);
}

void FishMakerController::OnTriggerEnter2D(gb::Collider2D& other) {
    if (m_Hit) return;
    m_Hit = true;
    if (IsFishArea(other)) SetLook(true);
}

void FishMakerController::OnTriggerStay2D(gb::Collider2D& other) {
    m_Hit = true;
    // Brings the OK look back while the marker still overlaps water, after PUB_Exit or after
    // leaving one of two overlapping areas; the m_SpriteMode test keeps the sprites from being set
    // again at every call.
    if (!m_SpriteMode && IsFishArea(other)) SetLook(true);
}

void FishMakerController::OnTriggerExit2D(gb::Collider2D& other) {
    if (!m_Hit || !IsFishArea(other)) return;
    m_Hit = false;
    SetLook(false);
}

}  // namespace gb::game
