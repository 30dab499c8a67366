/*
 * Maps short frame names to full sprite names, so a frame from one sheet can be found in another.
 */
#include "game/title/character_appearance_sheet.h"

#include "engine/render/sprite_library.h"

namespace gb::game {

CharacterSpriteSheet LoadCharacterSpriteSheet(const gb::SpriteLibrary& library, std::string_view name) {
    const std::string sheet_name = "Characters/" + std::string(name) + "/spritesheet";
    CharacterSpriteSheet sheet;
    const gb::SpriteSheet* found = library.sheet(sheet_name);
    if (!found) return sheet;
    // emplace keeps the first entry if a frame name occurs twice.
    for (const gb::SpriteFrame& frame : found->frames)
        sheet.emplace(frame.name, sheet_name + "/" + frame.name);
    return sheet;
}

std::string_view SpriteFrameName(std::string_view sprite) {
    const size_t slash = sprite.rfind('/');
    // Without a slash the whole name is returned. The view points into the caller's text.
    return slash == std::string_view::npos ? sprite : sprite.substr(slash + 1);
}

}  // namespace gb::game
