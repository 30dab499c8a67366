#pragma once
// The persons the story brings onto the first island: the Brave, a small character of
// sprites that sorts as one against the hero, with his speech anchor and his story sensor.
#include <string_view>

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

inline constexpr std::string_view BRAVE = "m_CP1_1_pepoleController";
inline constexpr std::string_view BRAVE_ANCHOR = "m_CP1_1_Camera";
inline constexpr std::string_view BRAVE_SENSER = "m_CP1_1_storyStartSenser";
inline constexpr std::string_view BRAVE_START = "BraveStart";  // on the island's map

// Builds the Brave at the map's "BraveStart"; nothing when the island has no map.
void BuildStoryPersons(gb::Engine& engine, gb::Object* island);

}  // namespace gb::game
