#pragma once
// The game's bitmap font: half-width glyphs are 8 x 16, full-width glyphs (CJK, kana,
// full-width forms, Hangul) are 16 x 16, both at font scale 1.
namespace gb {

constexpr int kGlyphHeight = 16;
constexpr int kHalfGlyphWidth = 8;
constexpr int kFullGlyphWidth = 16;

bool is_full_width(char32_t code);
inline int glyph_width(char32_t code) {
    return is_full_width(code) ? kFullGlyphWidth : kHalfGlyphWidth;
}

}  // namespace gb
