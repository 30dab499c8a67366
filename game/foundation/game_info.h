#pragma once
// The game's own name, as shown by the command line and the window title.
namespace gb::game {
inline constexpr const char* kGameName = "Gillbound";
}
