/*
 * Start either launches the shared looping move or, in ticker mode, only remembers the rectangle;
 * PUB_UpdateInfoMes then starts the scroll afresh.
 */
#include "game/ui_anim/ani_move_x.h"

#include "engine/engine.h"
#include "engine/ui/rect_math.h"
#include "game/ui_anim/loop_move.h"

namespace gb::game {

void AniMoveX::Start() {
    if (m_InfoMes) {
        m_Rect = &object();
        return;
    }
    LoopMove(object(), MoveAxis::X, m_MoveX, m_Speed, m_WolrdRect);
}

void AniMoveX::PUB_UpdateInfoMes(float width) {
    // The field controller may label the ticker before this component has started.
    gb::Object& rect = m_Rect ? *m_Rect : object();
    if (!rect.rect()) {
        gb::log::warning("ticker " + rect.name() + " has no rect transform");
        return;
    }
    gb::TweenSystem& tweens = engine().tweens();
    // The old scroll has to end first, or two tweens would drive the same x.
    tweens.kill(&rect);
    gb::set_rect_width(rect, width);
    // A width of 200 gives s = 400, so x runs from 400 to -400.
    const float s = width * 0.5f + MesLabelMaskWidth;
    rect.rect()->anchored_position = {s, 0.0f};
    tweens.anchor_move_x(rect, -s, m_Speed).ease(gb::Ease::Linear).loops(gb::kEndless, gb::LoopType::Restart);
}

}  // namespace gb::game
