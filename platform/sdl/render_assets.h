#pragma once
// What the renderer draws with: every sprite of the content folder and the game's font.
// Problems are logged; the game draws what loaded (missing pictures as plain colour).
#include <filesystem>

#include "engine/render/bitmap_font.h"
#include "engine/render/sprite_library.h"

namespace gb::sdl {

struct RenderAssets {
    SpriteLibrary sprites;
    BitmapFont font;
};

// Reads <content>/sprites and <content>/fonts/glyphs.hex.
void load_render_assets(const std::filesystem::path& content_dir, RenderAssets& assets);

}  // namespace gb::sdl
