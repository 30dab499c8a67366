#pragma once
// What the undersea temple's scenes bring onto the maps: the frog of the temple, Delfina of the
// recollection, the standing Indian, the warp and bell effects, and (where the lake's scene has
// not given them already) the Indian of the lake and the lake's frog. All wait hidden but the
// standing Indian; the chapters show and move them.
#include <string_view>

namespace gb {
class Engine;
}  // namespace gb

namespace gb::game {

class GameUiController;
class MessageManager;

inline constexpr std::string_view TEMPLE_FROG = "m_CP5_4Flog_Animator";
inline constexpr std::string_view LAKE_FROG = "m_CP3_2_Flog_Animator";
inline constexpr std::string_view DELFINA = "m_DelfinaPos";
inline constexpr std::string_view STATIC_INDIAN = "m_CP5_4_StaticIndian";
inline constexpr std::string_view WARP_EFFECT = "m_WarpEffect";
inline constexpr std::string_view BELL_EFFECT = "m_BellEffect";

void BuildTempleFigures(gb::Engine& engine, GameUiController& ui, MessageManager* bubble);

}  // namespace gb::game
