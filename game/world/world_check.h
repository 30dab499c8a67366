#pragma once
// Checks the world's maps without playing them: passages that land off walkable ground or
// have no way back, start positions inside a solid, fishing areas whose water the marker
// cannot reach, named objects the story needs and that are missing, golden-frog indices used
// twice, people without a name or a line or standing in a solid, and text keys that the text
// tables lack. Every fault is one line that names the map
// and the object.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/world/tiled_map.h"

namespace gb::game {

class TextTable;

// A map as the world file places it: its top-left corner in world pixels, y down.
struct PlacedMap {
    gb::TiledMap map;
    gb::Vec2 offset;
};

struct WorldTexts {
    const TextTable& strings;   // names, labels, stage names
    const TextTable& messages;  // what people say
};

// How far the aiming marker reaches from where the hero stands, in pixels (5 units).
inline constexpr float MARKER_REACH_PIXELS = 5.0f * 16.0f;

std::vector<std::string> CheckWorld(const std::vector<PlacedMap>& maps, const WorldTexts& texts);

// Loads the world file and every map it lists (a map that cannot be read is a fault), then checks them.
std::vector<std::string> CheckWorldFile(const std::filesystem::path& world_file, const WorldTexts& texts);

}  // namespace gb::game
