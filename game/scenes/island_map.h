#pragma once
// The stages of the world, built from the maps the world file places into one world space.
#include <string_view>
#include <vector>

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

inline constexpr std::string_view WORLD_FILE = "maps/islands.world";
// The map's point where a new game puts the hero.
inline constexpr std::string_view PLAYER_START = "PlayerStart";

// Builds every map that `world_file` (in the content folder) lists, each at its own offset with
// the first map's bottom-left corner at the origin, and puts the camera over the first map's
// PlayerStart. A world or map that cannot be read is reported line by line and left out; the
// scene still builds. Returns the first map's root (the first island), or null.
gb::Object* BuildWorldMaps(gb::Engine& engine, std::string_view world_file, gb::Object& camera);

// The root of every built map (stages and interiors), in the order the world file lists them.
std::vector<gb::Object*> MapRoots(const gb::Engine& engine);

}  // namespace gb::game
