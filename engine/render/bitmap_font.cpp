/*
 * Turns hex glyph text into 16-row bitmaps kept by code point. The loader cuts the text into lines
 * and hands each to the line parser, which yields a whole glyph or nothing, so a bad line never
 * leaves a half-filled entry. Drawing lookups that miss get the font's own replacement box.
 */
#include "engine/render/bitmap_font.h"

#include <charconv>

namespace gb {
namespace {

std::optional<uint32_t> parse_hex(std::string_view digits) {
    uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Parsing must consume the whole text: "4G" stops at the G and is refused.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::pair<char32_t, Glyph>> parse_hex_glyph(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    const auto colon = line.find(':');
    // Eight hex digits are the most that fit in 32 bits.
    if (colon == std::string_view::npos || colon > 8) return std::nullopt;
    const auto codepoint = parse_hex(line.substr(0, colon));
    const std::string_view bits = line.substr(colon + 1);
    if (!codepoint || (bits.size() != 32 && bits.size() != 64)) return std::nullopt;
    Glyph glyph;
    glyph.width = bits.size() == 32 ? 8 : 16;
    // Two digits a row for an 8-pixel glyph, four for a 16-pixel one.
    const size_t digits_per_row = bits.size() / 16;
    for (size_t y = 0; y < 16; ++y) {
        const auto row = parse_hex(bits.substr(y * digits_per_row, digits_per_row));
        if (!row) return std::nullopt;
        // A narrow row moves to the high byte so that bit 15 stays its leftmost pixel: 0x3C
        // becomes 0x3C00.
        glyph.rows[y] = static_cast<uint16_t>(glyph.width == 8 ? *row << 8 : *row);
    }
    return std::pair{static_cast<char32_t>(*codepoint), glyph};
}

void BitmapFont::load_hex(std::string_view text) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line == "\r") continue;
        if (auto parsed = parse_hex_glyph(line)) {
            // A repeated code point replaces the earlier glyph.
            glyphs_[parsed->first] = parsed->second;
        } else {
            ++malformed_lines_;
        }
    }
}

const Glyph* BitmapFont::find(char32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

const Glyph& BitmapFont::glyph(char32_t codepoint) const {
    const Glyph* own = find(codepoint);
    return own ? *own : missing_;
}

Glyph BitmapFont::make_missing_box() {
    Glyph box;
    box.width = 8;
    // 0x7E00 fills columns 1 to 6 for the top and bottom edges; 0x4200 sets only columns 1 and 6
    // for the sides.
    for (size_t y = 2; y < 14; ++y)
        box.rows[y] = y == 2 || y == 13 ? 0x7E00 : 0x4200;
    return box;
}

}  // namespace gb
