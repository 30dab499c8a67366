/*
 * Shows a growing, fading ring at a touch point, taken from a pool or built when none is idle.
 * Each show resets place, scale and opacity before two tweens run side by side, and the end of the
 * fade retires the ring.
 */
#include "game/field/tap_effect.h"

#include "engine/engine.h"
#include "engine/tween/fade.h"
#include "engine/ui/image.h"

namespace gb::game {
namespace {

constexpr const char* TAP_NAME = "TapEffect";
constexpr const char* TAP_SPRITE = "ui/hud/tap_ring";
constexpr float TAP_SIZE = 90.0f;  // the ring's 15 art pixels at six canvas units each
constexpr float TAP_START_SCALE = 0.4f;

gb::Object& NewRing(gb::Engine& engine, gb::Object& container) {
    gb::Object& effect = engine.create_object(TAP_NAME, &container);
    gb::RectTransform& rect = effect.make_rect();
    rect.anchor_min = rect.anchor_max = {0.0f, 0.0f};
    rect.size_delta = {TAP_SIZE, TAP_SIZE};
    // Otherwise the ring could take touches meant for what lies beneath it.
    effect.add_component<gb::Image>(TAP_SPRITE).set_raycast_target(false);
    return effect;
}

}  // namespace

TapEffects::TapEffects() : m_Pool(TAP_NAME) {}

gb::Object& TapEffects::Show(gb::Engine& engine, gb::Object& container, gb::Vec2 canvas_point) {
    gb::Object* reused = m_Pool.TakeIdle();
    gb::Object& effect = reused ? *reused : NewRing(engine, container);
    if (!reused) m_Pool.Keep(effect);
    // Leftover tweens of a reused ring would fight the values set below.
    engine.tweens().kill_all_of(effect);
    // Drawn over the rings before it, as a ring made now would be.
    effect.set_as_last_sibling();
    effect.rect()->anchored_position = {canvas_point.x, canvas_point.y + TAP_EFFECT_RAISE};
    effect.set_local_position({0.0f, 0.0f, -1.0f});
    effect.set_local_scale({TAP_START_SCALE, TAP_START_SCALE, 1.0f});
    auto& image = *effect.get_component<gb::Image>();
    image.set_alpha(1.0f);
    // Grows from 36 to 90 canvas units across; unscaled time keeps it moving while the game is
    // paused.
    engine.tweens().scale(effect, 1.0f, TAP_EFFECT_TIME).ease(gb::Ease::OutQuad).unscaled(true);
    gb::fade(engine.tweens(), effect, image, 0.0f, TAP_EFFECT_TIME)
        .ease(gb::Ease::InQuad)
        .unscaled(true)
        .on_complete([&effect] { EffectPool::Retire(effect); });
    return effect;
}

}  // namespace gb::game
