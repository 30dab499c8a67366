#pragma once
// What the renderer draws with: every sprite of the content folder and the game's font.
// Problems are logged; the game draws what loaded (missing pictures as plain colour).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/bitmap_font.h"
#include "engine/render/sprite_library.h"

namespace gb::sdl {

struct RenderAssets {
    SpriteLibrary sprites;
    BitmapFont font;
};

// Reads <content>/sprites and <content>/fonts/glyphs.hex. A sprite sheet that cannot be used
// is left out, and the first such is returned as one line naming the file and the problem.
std::optional<std::string> load_render_assets(const std::filesystem::path& content_dir, RenderAssets& assets);

}  // namespace gb::sdl
