#pragma once
// Components of the current scene, for the queries, the snapshot and the built-in players.
#include "engine/engine.h"

namespace gb::game {
class GameUiController;
}

namespace gb::app {

class GameSession;

// The first component of the kind under any root, inactive objects included; null when none.
template <class T>
T* find_in_scene(Engine& engine) {
    for (const auto& root : engine.roots()) {
        if (auto* found = root->get_component_in_children<T>(true)) return found;
    }
    return nullptr;
}

// The game scene's field controller; null elsewhere.
game::GameUiController* field_controller(GameSession& session);

}  // namespace gb::app
