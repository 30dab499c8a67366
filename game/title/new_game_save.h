#pragma once
// The values a new save starts from: the wooden rod owned, 200 gold, and the mark that the
// first set-up has run. Written on the very first start and again after deleting all data.
#include <cstdint>

namespace gb::game {

inline constexpr int32_t NEW_GAME_GOLD = 200;

// Writes the new-game values through the bound save store.
void WriteNewGameSave();

}  // namespace gb::game
