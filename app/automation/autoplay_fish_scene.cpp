#include "app/automation/autoplay_fish_scene.h"

#include "app/automation/field_lookup.h"
#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "game/field/aim_marker.h"
#include "game/field/fish_gage_controller.h"
#include "game/field/fish_shadow_controller.h"
#include "game/field/game_ui_controller.h"
#include "game/field/main_player_controller.h"

namespace gb::app {
namespace {

// A shadow is taken for a fish once it has (nearly) faded in: the spawner shows them at 0.7.
// One that is fainter is coming or going, and one going is a fish just landed or lost.
constexpr float kSeenAlpha = 0.6f;

}  // namespace

std::optional<FishingScene> find_fishing_scene(Engine& engine) {
    FishingScene scene;
    scene.ui = find_in_scene<game::GameUiController>(engine);
    scene.hero = scene.ui ? scene.ui->m_Player : nullptr;
    scene.marker = scene.hero && scene.hero->m_FishMaker
                       ? scene.hero->m_FishMaker->get_component<game::FishMakerController>()
                       : nullptr;
    scene.gauge = scene.ui ? scene.ui->m_FishGage : nullptr;
    if (!scene.ui || !scene.hero || !scene.marker) return std::nullopt;
    return scene;
}

const std::vector<const game::FishShadowController*>& ShadowWatch::visible(const Engine& engine) {
    seen_.clear();
    for (const game::FishShadowController* shadow : shadows_.in(engine)) {
        if (!shadow->is_active_and_enabled()) continue;
        const auto* sprite = shadow->object().get_component<SpriteRenderer>();
        if (sprite && sprite->color().a >= kSeenAlpha) seen_.push_back(shadow);
    }
    return seen_;
}

}  // namespace gb::app
