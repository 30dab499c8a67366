#pragma once
// The island the field stands on, built from its map file into scene objects.
#include <string_view>

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

inline constexpr std::string_view FIRST_ISLAND_MAP = "maps/FIRSTISLAND.tmj";
// The map's point where a new game puts the hero.
inline constexpr std::string_view PLAYER_START = "PlayerStart";

// Builds the map of `relative_path` (in the content folder) and puts the camera over its
// PlayerStart. A map that cannot be read is reported line by line and leaves the field
// without an island; the scene still builds. Returns the map's root, or null.
gb::Object* BuildIslandMap(gb::Engine& engine, std::string_view relative_path, gb::Object& camera);

}  // namespace gb::game
