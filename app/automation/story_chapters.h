#pragma once
// The story's chapters as a player counts them (CP1 to CP6), over the story engine's chapter
// parts (CP2_1, CP2_2, ...).
#include <optional>
#include <string>

#include "game/foundation/common_enums.h"

namespace gb::app {

// The chapter (1 to 6) the part belongs to; 0 for the idle story and what lies past the end.
int chapter_of(game::EN_CP_NUM part);
// The last part of chapter `chapter`; nothing for a number that is no chapter.
std::optional<game::EN_CP_NUM> last_part_of(int chapter);
// "CP2" for chapter 2.
std::string chapter_name(int chapter);

}  // namespace gb::app
