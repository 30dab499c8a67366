#include "game/field/tap_effect.h"

#include "engine/engine.h"
#include "engine/tween/fade.h"
#include "engine/ui/image.h"

namespace gb::game {
namespace {

constexpr const char* TAP_SPRITE = "ui/hud/tap_ring";
constexpr float TAP_SIZE = 90.0f;  // the ring's 15 art pixels at six canvas units each
constexpr float TAP_START_SCALE = 0.4f;

}  // namespace

gb::Object& MakeTapEffect(gb::Engine& engine, gb::Object& container, gb::Vec2 canvas_point) {
    gb::Object& effect = engine.create_object("TapEffect", &container);
    gb::RectTransform& rect = effect.make_rect();
    rect.anchor_min = rect.anchor_max = {0.0f, 0.0f};
    rect.anchored_position = {canvas_point.x, canvas_point.y + TAP_EFFECT_RAISE};
    rect.size_delta = {TAP_SIZE, TAP_SIZE};
    effect.set_local_position({0.0f, 0.0f, -1.0f});
    effect.set_local_scale({TAP_START_SCALE, TAP_START_SCALE, 1.0f});
    auto& image = effect.add_component<gb::Image>(TAP_SPRITE);
    image.set_raycast_target(false);
    engine.tweens().scale(effect, 1.0f, TAP_EFFECT_TIME).ease(gb::Ease::OutQuad).unscaled(true);
    gb::fade(engine.tweens(), effect, image, 0.0f, TAP_EFFECT_TIME)
        .ease(gb::Ease::InQuad)
        .unscaled(true)
        .on_complete([&engine, &effect] { engine.destroy(effect); });
    return effect;
}

}  // namespace gb::game
