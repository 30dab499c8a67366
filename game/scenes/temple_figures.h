#pragma once
// What the undersea temple's scenes bring onto the maps: the frog of the temple, Delfina of the
// recollection, the standing Indian, the warp and bell effects, the lake's frog (where the lake's
// scene has not given it already) and a speech point over the Indian of the lake, a townsperson
// of the lake's map. All wait hidden but the standing Indian; the chapters show and move them.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

inline constexpr std::string_view TEMPLE_FROG = "m_CP5_4Flog_Animator";
inline constexpr std::string_view LAKE_FROG = "m_CP3_2_Flog_Animator";
inline constexpr std::string_view DELFINA = "m_DelfinaPos";
inline constexpr std::string_view STATIC_INDIAN = "m_CP5_4_StaticIndian";
inline constexpr std::string_view WARP_EFFECT = "m_WarpEffect";
inline constexpr std::string_view BELL_EFFECT = "m_BellEffect";
inline constexpr std::string_view INDIAN = "m_CP3_2_Indian";
inline constexpr std::string_view INDIAN_ANCHOR = "m_CP3_2_IndianCamera";

void BuildTempleFigures(gb::Engine& engine);

}  // namespace gb::game
