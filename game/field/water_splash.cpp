/*
 * Puts a splash at a given point, reusing an idle one from the pool or building a new object with
 * sprite, animator and retire component. Both paths end by setting the position, and the caller
 * gets the splash back.
 */
#include "game/field/water_splash.h"

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace gb::game {
namespace {

constexpr const char* SPLASH_NAME = "WaterSplash";
constexpr const char* SPLASH_SPRITE = "field/splash/splash_0";
constexpr const char* SPLASH_CONTROLLER = "water_splash";
constexpr const char* SPLASH_LAYER = "Character";
constexpr int SPLASH_ORDER = 9;  // just under the float

gb::Object& NewSplash(gb::Engine& engine) {
    gb::Object& splash = engine.create_object(SPLASH_NAME);
    auto& sprite = splash.add_component<gb::SpriteRenderer>(SPLASH_SPRITE);
    sprite.set_sorting_layer(SPLASH_LAYER);
    sprite.set_sorting_order(SPLASH_ORDER);
    splash.add_component<gb::Animator>().set_controller(SPLASH_CONTROLLER);
    // Show starts no timer or tween to end a splash, so each one carries this from the start.
    splash.add_component<EffectRetire>();
    return splash;
}

}  // namespace

WaterSplashes::WaterSplashes() : m_Pool(SPLASH_NAME) {}

gb::Object& WaterSplashes::Show(gb::Engine& engine, gb::Vec3 at) {
    gb::Object* reused = m_Pool.TakeIdle();
    if (reused) {
        // From its first frame, as a new one would start; activation restarts its animator.
        reused->get_component<gb::SpriteRenderer>()->set_sprite(SPLASH_SPRITE);
    } else {
        reused = &NewSplash(engine);
        // Kept by the pool, so a later call can take it once idle.
        m_Pool.Keep(*reused);
    }
    reused->set_position(at);
    return *reused;
}

}  // namespace gb::game
