#pragma once
// The window control of a name, for windows that other work of the game builds (the map, the
// tutorials): asked for when a button is tapped, never in the frame. Null while none exists.
#include <string_view>

namespace gb {
class Engine;
class WindowControl;
}  // namespace gb

namespace gb::game {

gb::WindowControl* FindWindow(gb::Engine& engine, std::string_view name);
// Opens the window of that name; does nothing while there is none.
void OpenWindow(gb::Engine& engine, std::string_view name);

}  // namespace gb::game
