#pragma once
// Where each glyph of the bitmap font sits in the one glyph texture: cells of 16 x 16
// pixels, given out on first use, white on transparent so vertex colours tint them.
// Cell 0 is solid white: everything drawn without a picture (plain panels, lines,
// particles, colour overlays) samples it, so it shares the texture and its draw calls.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/bitmap_font.h"
#include "engine/render/palette.h"

namespace gb::sdl {

inline constexpr int kGlyphCell = 16;
inline constexpr int kGlyphCellsPerRow = 64;
inline constexpr int kGlyphTextureSize = kGlyphCell * kGlyphCellsPerRow;

struct GlyphCell {
    int x = 0;  // top-left pixel in the texture
    int y = 0;
    int width = 8;
};

class GlyphCache {
public:
    explicit GlyphCache(const BitmapFont& font);

    // The cell of a code point; characters the font lacks share the replacement box.
    // When the texture is full, the box stands in for every further character.
    GlyphCell cell(char32_t codepoint);
    static GlyphCell white() { return {0, 0, kGlyphCell}; }

    // Cells whose pixels the texture still lacks, and their pixels (row-major, 16 x 16).
    struct Upload {
        GlyphCell cell;
        std::array<Rgba, kGlyphCell * kGlyphCell> pixels;
    };
    std::vector<Upload> take_uploads();

private:
    GlyphCell place(const Glyph& glyph);

    const BitmapFont& font_;
    std::unordered_map<char32_t, GlyphCell> cells_;
    std::vector<Upload> pending_;
    int used_ = 0;
    GlyphCell missing_;
};

}  // namespace gb::sdl
