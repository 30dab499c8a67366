#pragma once
// The sprites of one character's sheet, by frame name: "walk_0" -> "Characters/chara_02/spritesheet/walk_0".
#include <map>
#include <string>
#include <string_view>

namespace gb {
class SpriteLibrary;
}

namespace gb::game {

using CharacterSpriteSheet = std::map<std::string, std::string, std::less<>>;

// The sheet "Characters/<name>/spritesheet"; empty when the library has no such sheet or it has no frames.
CharacterSpriteSheet LoadCharacterSpriteSheet(const gb::SpriteLibrary& library, std::string_view name);

// The frame part of a full sprite name: what follows its last '/'.
std::string_view SpriteFrameName(std::string_view sprite);

}  // namespace gb::game
