/*
 * Binds each scene name to a builder that fills the engine with that scene's objects. The title
 * and game builders are wrapped so that a guard object follows the scene's own objects, and one
 * shared string links both guards to the error scene.
 */
#include "game/scenes/register_scenes.h"

#include <memory>

#include "engine/engine.h"
#include "game/scenes/content_error_scene.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/title_scene.h"
#include "game/scenes/unusable_content_guard.h"

namespace gb::game {
namespace {

// A scene that needs a content file it cannot use gives way to the error screen.
gb::SceneBuilder Guarded(std::string_view name, void (*build)(gb::Engine&), std::shared_ptr<std::string> failed) {
    return [name = std::string(name), build, failed](gb::Engine& engine) {
        build(engine);
        engine.create_object("ContentGuard").add_component<UnusableContentGuard>(name, failed);
    };
}

}  // namespace

void RegisterScenes(gb::Engine& engine) {
    auto failed = std::make_shared<std::string>();
    engine.register_scene(std::string(TITLE_SCENE), Guarded(TITLE_SCENE, BuildTitleScene, failed));
    engine.register_scene(std::string(GAME_SCENE), Guarded(GAME_SCENE, BuildGameScene, failed));
    // Registered without a guard; the string is read when this scene is built, not at
    // registration.
    engine.register_scene(std::string(CONTENT_ERROR_SCENE),
                          [failed](gb::Engine& e) { BuildContentErrorScene(e, *failed); });
}

}  // namespace gb::game
