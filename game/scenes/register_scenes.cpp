#include "game/scenes/register_scenes.h"

#include "engine/engine.h"
#include "game/scenes/title_scene.h"

namespace gb::game {

void RegisterScenes(gb::Engine& engine) {
    engine.register_scene(std::string(TITLE_SCENE), BuildTitleScene);
    // The game scene ("Game") registers here once its builder exists.
}

}  // namespace gb::game
