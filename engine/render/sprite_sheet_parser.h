#pragma once
// Reads a sprite sheet from its text source. Every problem is reported with
// the file and line; a sheet with any problem is not used at all, so a broken
// sprite never shows half-drawn.
#include <string_view>
#include <vector>

#include "engine/render/sprite_sheet.h"

namespace gb {

struct SheetParseResult {
    SpriteSheet sheet;
    std::vector<SheetError> errors;
    bool ok() const { return errors.empty(); }
};

// `file` names the source in messages; `sheet_name` prefixes the sprite names
// that animations refer to ("sheet/frame").
SheetParseResult parse_sprite_sheet(std::string_view text, std::string_view file,
                                    std::string_view sheet_name);

}  // namespace gb
