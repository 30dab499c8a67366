/*
 * Copies the current positions of two objects into a line renderer on each call, or swaps the
 * points already there; nothing here follows the objects between calls.
 */
#include "game/field/fishing_float_line.h"

#include "engine/core/object.h"
#include "engine/render/line_renderer.h"

namespace gb::game {
namespace {
constexpr int LINE_POINTS = 2;
}

void LineRenderController::PUB_Start_DoLineRender() {
    if (!m_LineRenderer || !m_StartPos || !m_EndPos) return;
    m_LineRenderer->set_point_count(LINE_POINTS);
    m_LineRenderer->set_point(0, m_StartPos->position());
    m_LineRenderer->set_point(1, m_EndPos->position());
}

void LineRenderController::PUB_Back_DoLineRender() {
    // With fewer than two points there is nothing to swap.
    if (!m_LineRenderer || m_LineRenderer->point_count() < LINE_POINTS) return;
    const gb::Vec3 first = m_LineRenderer->point(0);
    m_LineRenderer->set_point(0, m_LineRenderer->point(1));
    m_LineRenderer->set_point(1, first);
}

}  // namespace gb::game
