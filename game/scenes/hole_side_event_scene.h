#pragma once
// The hole's side event on DADAN gets its villager, his two places and the hole's warp from
// the map, once the map's people are built; the villager's choice is the hole's price.
namespace gb {
class Engine;
}

namespace gb::game {

inline constexpr const char* HOLE_VILLAGER = "CP3_1_Pepole_Hole";
inline constexpr const char* HOLE_WARP = "m_Hole";
inline constexpr const char* HOLE_EVENT_ON = "m_Pepole_HoleEventOn";    // beside the hole
inline constexpr const char* HOLE_EVENT_OFF = "m_Pepole_HoleEventOff";  // in front of it

// Links what the scene has of these to the side event ("StorySubManager"); a missing one is
// reported and its part of the event is left out (a world without DADAN has no hole).
void WireHoleSideEvent(const gb::Engine& engine);

}  // namespace gb::game
