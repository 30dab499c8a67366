#pragma once
// The captain's ship: built at its berth by the first island's pier, hidden until a voyage of the
// story needs it; it carries the hero between the islands, turned by its heading (the animator's
// "Direct").
#include <string_view>

namespace gb {
class Engine;
class Object;
}  // namespace gb

namespace gb::game {

inline constexpr std::string_view CAPTAIN_SHIP = "m_CaptenShip";
inline constexpr std::string_view CAPTAIN_SHIP_BERTH = "ShipBerth";  // on the first island's map
inline constexpr std::string_view CAPTAIN_SHIP_CONTROLLER = "captain_ship";

void BuildCaptainShip(gb::Engine& engine, gb::Object* island);

}  // namespace gb::game
