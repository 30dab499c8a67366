/*
 * Turns styled characters into lines, and lines into glyph quads, from the advance of each glyph
 * at a whole-number scale. break_lines() stores index ranges and widths that measure_text() and
 * build_glyph_quads() rely on, so all three must be given the same scale, and the quads must be
 * built from the same characters the lines were broken from. Y grows upward, so lines are placed
 * from the top of the block down.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/ui/font_metrics.h"

namespace gb {
namespace {

// Characters that take no room: a carriage return before a line break, for one.
bool takes_no_room(char32_t code) {
    return code == U'\r';
}

bool has_quad(char32_t code) {
    return code > U' ' && code != 0x7F && code != 0x3000 && !(code >= 0x80 && code < 0xA0);
}

float advance_of(char32_t code, int scale) {
    return takes_no_room(code) ? 0.0f : static_cast<float>(glyph_width(code) * scale);
}

// Column and row rest on the order of the TextAlign enumerators, three to a row. MiddleRight is 5:
// 5 % 3 = 2 is the right column and 5 / 3 = 1 the middle row.
int column(TextAlign align) {
    return static_cast<int>(align) % 3;
}
int row(TextAlign align) {
    return static_cast<int>(align) / 3;
}

// A line wider than the rectangle is not cut here; it overhangs. Centred, a line of 140 in a width
// of 100 starts 20 left of x_min and ends 20 past x_max.
float line_start_x(const UiRect& rect, float width, TextAlign align) {
    switch (column(align)) {
        case 0:
            return rect.x_min;
        case 1:
            return rect.x_min + (rect.width() - width) * 0.5f;
        default:
            return rect.x_max - width;
    }
}

float block_top_y(const UiRect& rect, float height, TextAlign align) {
    switch (row(align)) {
        case 0:
            return rect.y_max;
        case 1:
            return rect.y_max - (rect.height() - height) * 0.5f;
        default:
            return rect.y_min + height;
    }
}

void push_quad(std::vector<UiVertex>& out, char32_t code, float x, float top, float w, float h,
               Color32 color) {
    const Vec2 tl{x, top};
    const Vec2 tr{x + w, top};
    const Vec2 br{x + w, top - h};
    const Vec2 bl{x, top - h};
    for (Vec2 p : {tl, tr, br, br, bl, tl})
        out.push_back({p, code, color});
}

Color32 color_of(const StyledChar& c, Color base) {
    if (!c.color) return to_color32(base);
    // A marked-up colour replaces the tint; the text's own alpha still fades it.
    return to_color32({c.color->r, c.color->g, c.color->b, c.color->a * base.a});
}

}  // namespace

namespace {

float width_of(const std::vector<StyledChar>& chars, size_t begin, size_t end, int scale) {
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i)
        width += advance_of(chars[i].code, scale);
    return width;
}

}  // namespace

void break_lines(const std::vector<StyledChar>& chars, int scale, float wrap_width, std::vector<TextLine>& lines) {
    lines.clear();
    if (chars.empty()) return;
    TextLine line;
    constexpr size_t kNoBlank = std::numeric_limits<size_t>::max();
    size_t last_space = kNoBlank;  // in the current line
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t code = chars[i].code;
        if (code == U'\n') {
            line.end = i;
            lines.push_back(line);
            line = {i + 1, i + 1, 0.0f};
            last_space = kNoBlank;
            continue;
        }
        const float advance = advance_of(code, scale);
        // A line must hold a character before it can wrap, so a glyph wider than the wrap width
        // gets a line of its own instead of leaving an empty one before it.
        if (wrap_width > 0.0f && i > line.begin && line.width + advance > wrap_width) {
            // A blank at the break is swallowed; words move down whole, other scripts break anywhere.
            const bool at_blank = code == U' ';
            const bool after_blank = !at_blank && last_space != kNoBlank;
            // With advances of 10 and a wrap width of 50, "ab cdef" overflows at e (index 5). The
            // blank at 2 is the cut, so the first line is 0 to 2 with width 20, and the next
            // begins at 3 with width 20 for "cd" before e is added below.
            const size_t cut = after_blank ? last_space : i;
            const size_t next = at_blank || after_blank ? cut + 1 : i;
            line.end = cut;
            // Counted anew, because the running width still includes the blank and the part of the
            // word that moves down.
            line.width = width_of(chars, line.begin, cut, scale);
            lines.push_back(line);
            line = {next, next, width_of(chars, next, i, scale)};
            // The cut was made at the latest blank, so none lies between it and i and forgetting
            // it loses nothing.
            last_space = kNoBlank;
            // The blank that did not fit is already dropped: the new line begins at i + 1 with
            // width 0, and adding the blank would indent it.
            if (at_blank) continue;
        }
        if (code == U' ') last_space = i;
        line.width += advance;
    }
    line.end = chars.size();
    lines.push_back(line);
}

Vec2 measure_text(const std::vector<TextLine>& lines, int scale) {
    float width = 0.0f;
    for (const TextLine& line : lines)
        width = std::max(width, line.width);
    return {width, static_cast<float>(lines.size() * kGlyphHeight * scale)};
}

void build_glyph_quads(const std::vector<StyledChar>& chars, const std::vector<TextLine>& lines,
                       const UiRect& rect, const GlyphStyle& style, std::vector<UiVertex>& out) {
    const float line_height = static_cast<float>(kGlyphHeight * style.scale);
    float top = block_top_y(rect, measure_text(lines, style.scale).y, style.align);
    for (const TextLine& line : lines) {
        // The full line width is used even when only part of the line is shown, so a centred or
        // right-aligned line does not shift while it is being typed.
        float x = line_start_x(rect, line.width, style.align);
        // The limit is compared with the index in the whole text, so line breaks and blanks
        // dropped at a wrap use up shown characters too.
        for (size_t i = line.begin; i < line.end && i < style.visible; ++i) {
            const char32_t code = chars[i].code;
            const float advance = advance_of(code, style.scale);
            if (has_quad(code))
                push_quad(out, code, x, top, advance, line_height, color_of(chars[i], style.color));
            x += advance;
        }
        top -= line_height;
    }
}

}  // namespace gb
