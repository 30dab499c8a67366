#include "game/scenes/story_props.h"

#include <string>

#include "engine/engine.h"
#include "engine/physics/collider_shapes.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/fishing_world_builder.h"
#include "game/story/story_start_senser.h"

namespace gb::game {
namespace {

using Kind = StoryStartSenser::EN_KIND_STORYPROGRESS;

constexpr float SHADOW_RADIUS = 0.1f;     // as the spawner's shadows, before the size-class scale
constexpr float SHADOW_ART_SCALE = 0.3f;
constexpr int32_t FIRST_STAGE = 0;        // the first island's fish stage
constexpr int32_t NO_AREA = -1;           // it belongs to no fishing area the spawner keeps
constexpr gb::Vec2 MAT_REACH{2.0f, 1.0f};

// The lesson's fish: a funango whose record is set before it swims, so the first catch is a new
// fish; hidden until the lesson shows it. The aiming marker meets only the water's layer, so the
// sensor it enters to arm the cast is a child on that layer.
void TutorialShadow(gb::Engine& engine, gb::Object& shadow) {
    shadow.add_component<gb::SpriteRenderer>("field/shadows/shadow_s").set_draw_scale(SHADOW_ART_SCALE);
    shadow.add_component<gb::Rigidbody2D>(gb::BodyType::Kinematic);
    shadow.add_component<gb::CircleCollider2D>(SHADOW_RADIUS).set_trigger(true);
    auto& fish = shadow.add_component<FishShadowController>();
    fish.m_FlagTutorial = true;
    fish.PUB_SetFishPara(EN_KIND_FISH::N001_FUNANGO, FIRST_STAGE, false, NO_AREA, true);
    gb::Object& aim = engine.create_object(std::string(TUTORIAL_AIM_SENSER), &shadow);
    aim.set_layer(FISH_WATER_LAYER);
    aim.add_component<gb::CircleCollider2D>(SHADOW_RADIUS).set_trigger(true);
    aim.add_component<StoryStartSenser>().m_kindStoryProgress = Kind::STORYSENSOR_TRIGGERFISHMAKER;
    shadow.set_active(false);
}

void HomeOutSenser(gb::Engine& engine, gb::Object& mat) {
    gb::Object& senser = engine.create_object(std::string(HOME1_OUT_SENSER), &mat);
    senser.add_component<gb::BoxCollider2D>(MAT_REACH).set_trigger(true);
    senser.add_component<StoryStartSenser>().m_kindStoryProgress = Kind::STORYSENSOR_TRIGGER;
}

}  // namespace

void BuildStoryProps(gb::Engine& engine) {
    if (gb::Object* shadow = engine.find(TUTORIAL_SHADOW)) TutorialShadow(engine, *shadow);
    if (gb::Object* mat = engine.find(HOME1_EXIT)) HomeOutSenser(engine, *mat);
}

}  // namespace gb::game
