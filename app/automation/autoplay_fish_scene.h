#pragma once
// What the angler looks at in the game scene: the field controller whose buttons it presses,
// the hero and the aiming marker it steers, the reel gauge it watches and the fish shadows
// a player can see in the water.
#include <optional>
#include <vector>

#include "engine/core/components_in_tree.h"

namespace gb {
class Engine;
}

namespace gb::game {
class FishGageController;
class FishMakerController;
class FishShadowController;
class GameUiController;
class MainPlayerController;
}  // namespace gb::game

namespace gb::app {

struct FishingScene {
    game::GameUiController* ui = nullptr;
    game::MainPlayerController* hero = nullptr;
    game::FishMakerController* marker = nullptr;
    game::FishGageController* gauge = nullptr;  // may be missing: checked at the first bite
};

// Nothing outside a scene with the field controller, the hero and the marker.
std::optional<FishingScene> find_fishing_scene(Engine& engine);

// Shadows in the water that have faded in, not those fading in or out, in tree order.
class ShadowWatch {
public:
    const std::vector<const game::FishShadowController*>& visible(const Engine& engine);

private:
    ComponentsInTree<game::FishShadowController> shadows_;
    std::vector<const game::FishShadowController*> seen_;
};

}  // namespace gb::app
