#include "game/ui_anim/ani_move_hol.h"

#include "engine/engine.h"

namespace gb::game {
namespace {
constexpr float kStartSpeed = 0.5f;
}  // namespace

AniMoveHol::AniMoveHol() : Component("AniMoveHol") {}

void AniMoveHol::Start() {
    Bar();
    PUB_UpdateMoveSpeed(kStartSpeed);
}

// The start is taken once, at the first use: the gauge may set a speed before this has started.
gb::Object& AniMoveHol::Bar() {
    if (!m_Rect) {
        m_Rect = &object();
        if (const gb::RectTransform* rect = m_Rect->rect()) m_StratPos = rect->anchored_position;
    }
    return *m_Rect;
}

void AniMoveHol::PUB_UpdateMoveSpeed(float speed) {
    gb::Object& bar = Bar();
    gb::RectTransform* rect = bar.rect();
    if (!rect) {
        gb::log::warning("gauge bar " + bar.name() + " has no rect transform");
        return;
    }
    gb::TweenSystem& tweens = engine().tweens();
    tweens.kill(&bar);
    if (speed == FISHBAR_SPEEDSTOP) return;
    rect->anchored_position = m_StratPos;
    tweens.anchor_move_x(bar, m_MoveX, speed).ease(gb::Ease::Linear).loops(gb::kEndless, gb::LoopType::Yoyo);
}

}  // namespace gb::game
