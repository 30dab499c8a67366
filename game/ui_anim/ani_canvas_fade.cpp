/*
 * Start looks up the canvas group once and hands it to an endless yoyo tween; without a group it
 * logs a warning and starts no tween.
 */
#include "game/ui_anim/ani_canvas_fade.h"

#include "engine/engine.h"
#include "engine/tween/fade.h"
#include "engine/ui/canvas_group.h"

namespace gb::game {

void AniCanvasFade::Start() {
    auto* group = object().get_component<gb::CanvasGroup>();
    if (!group) {
        gb::log::warning("AniCanvasFade on " + object().name() + " has no canvas group to fade");
        return;
    }
    gb::fade(engine().tweens(), object(), *group, m_FadeValue, m_Speed)
        .loops(gb::kEndless, gb::LoopType::Yoyo);
}

}  // namespace gb::game
