#pragma once
// The audio manager every scene has, with its sources and the clip names by identifier.
#include "game/foundation/audio_manager.h"

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

enum class SceneLoops { None, FootstepsAndRod };

// Adds the manager to `parent` and its sources as children; the field also has the two loops.
AudioManager& BuildSceneAudio(gb::Engine& engine, gb::Object& parent, SceneLoops loops);

}  // namespace gb::game
