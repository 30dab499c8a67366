#pragma once
// The game's bitmap font: 16-pixel-high glyphs, 8 pixels wide for half-width
// characters and 16 for full-width ones, read from a hex glyph file
// ("CODEPOINT:BITS" per line, the format the font's own tools write).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/utf8.h"

namespace gb {

struct Glyph {
    int width = 8;                    // 8 or 16 pixels
    std::array<uint16_t, 16> rows{};  // bit 15 is the leftmost pixel
    bool pixel(int x, int y) const { return (rows[static_cast<size_t>(y)] >> (15 - x)) & 1u; }
};

class BitmapFont {
public:
    static constexpr int kHeight = 16;

    // Reads glyphs from hex text; malformed lines are skipped and counted.
    void load_hex(std::string_view text);
    size_t glyph_count() const { return glyphs_.size(); }
    int malformed_lines() const { return malformed_lines_; }

    const Glyph* find(char32_t codepoint) const;
    // The glyph to draw: the character's own, else a replacement box.
    const Glyph& glyph(char32_t codepoint) const;

private:
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph missing_ = make_missing_box();
    int malformed_lines_ = 0;

    static Glyph make_missing_box();
};

// Parses one "CODEPOINT:BITS" line; nothing when it is not a well-formed glyph.
std::optional<std::pair<char32_t, Glyph>> parse_hex_glyph(std::string_view line);

}  // namespace gb
