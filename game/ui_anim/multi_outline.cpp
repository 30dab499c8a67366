/*
 * The vertex list is rebuilt as shifted copies followed by the original, using two member buffers.
 */
#include "game/ui_anim/multi_outline.h"

#include <cmath>

namespace gb::game {

void MultiOutline::modify_mesh(std::vector<gb::UiVertex>& vertices) {
    if (_amount <= 0) return;
    m_Source.assign(vertices.begin(), vertices.end());
    m_Result.clear();
    // With _amount 4 and 60 vertices this reserves 300: four copies and the text.
    m_Result.reserve(m_Source.size() * (static_cast<size_t>(_amount) + 1));
    const gb::Color32 color = gb::to_color32(_color);
    for (int k = 0; k < _amount; ++k) {
        // With _amount 4 the copies sit at 0, 90, 180 and 270 degrees.
        const float angle = static_cast<float>(k) * 360.0f / static_cast<float>(_amount) * gb::kDegToRad;
        const gb::Vec2 shift{std::cos(angle) * _offset, std::sin(angle) * _offset};
        for (gb::UiVertex v : m_Source) {
            v.position = v.position + shift;
            // Replaces alpha too, so the outline does not take on the text's own alpha.
            v.color = color;
            m_Result.push_back(v);
        }
    }
    // The text itself goes last, so it is drawn on top of its outline.
    m_Result.insert(m_Result.end(), m_Source.begin(), m_Source.end());
    vertices.assign(m_Result.begin(), m_Result.end());
}

}  // namespace gb::game
