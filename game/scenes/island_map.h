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

// The root of every stage and interior map built into the scene, in the world file's order.
std::vector<gb::Object*> StageRoots(const gb::Engine& engine);

// The root of the map named `name` ("THE_PADOC"); null when the scene has no such map.
gb::Object* StageRoot(const gb::Engine& engine, std::string_view name);

}  // namespace gb::game
