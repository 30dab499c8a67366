#pragma once
// The story's own things on the maps: the tutorial fish at its point by the water, and the
// sensor inside house 1's door that notices the hero walking out in the morning.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

inline constexpr std::string_view TUTORIAL_SHADOW = "m_CP1_3_TutorialMonsterShadow";
inline constexpr std::string_view TUTORIAL_AIM_SENSER = "AimSenser";  // its child the marker enters
inline constexpr std::string_view HOME1_OUT_SENSER = "m_CP1_5_Home1_Player_OUT";
inline constexpr std::string_view HOME1_EXIT = "House1_Exit";  // the mat inside house 1's door

// Builds what it finds the places of; a missing place is reported by the chapter that needs it.
void BuildStoryProps(gb::Engine& engine);

}  // namespace gb::game
