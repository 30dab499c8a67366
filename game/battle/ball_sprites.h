#pragma once
// The pictures of the frog's spit (content/sprites/battle/balls.sprites).
#include <string_view>

namespace gb::game {

inline constexpr std::string_view BALL_ACID = "battle/balls/acid_0";
inline constexpr std::string_view BALL_SUPER = "battle/balls/super_0";
inline constexpr std::string_view BALL_BREAK = "battle/balls/break_1";

}  // namespace gb::game
