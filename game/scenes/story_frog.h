#pragma once
// The lake's frog of the story: one picture that its animator drives through the scene's
// values ("Talk" and "StoryCnt"), its steps and gulp sounding from the animations' frames.
// Built at its start point underground, hidden until the frog scene brings it.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class AudioManager;

inline constexpr std::string_view STORY_FROG = "m_CP3_2_Flog_Animator";
inline constexpr std::string_view STORY_FROG_START = "m_CP3_2_Flog_StratPos";
inline constexpr std::string_view STORY_FROG_CONTROLLER = "story_frog";

// Nothing when no map holds the frog's start point.
void BuildStoryFrog(gb::Engine& engine, AudioManager* audio);

}  // namespace gb::game
