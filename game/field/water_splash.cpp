#include "game/field/water_splash.h"

#include "engine/anim/animator.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/ui_anim/animation_destroy.h"

namespace gb::game {
namespace {

constexpr const char* SPLASH_CONTROLLER = "water_splash";
constexpr const char* SPLASH_LAYER = "Character";
constexpr int SPLASH_ORDER = 9;  // just under the float

}  // namespace

gb::Object& MakeWaterSplash(gb::Engine& engine, gb::Vec3 at) {
    gb::Object& splash = engine.create_object("WaterSplash");
    splash.set_position(at);
    auto& sprite = splash.add_component<gb::SpriteRenderer>("field/splash/splash_0");
    sprite.set_sorting_layer(SPLASH_LAYER);
    sprite.set_sorting_order(SPLASH_ORDER);
    splash.add_component<gb::Animator>().set_controller(SPLASH_CONTROLLER);
    splash.add_component<AnimationDestroy>().m_Destroy = true;
    return splash;
}

}  // namespace gb::game
