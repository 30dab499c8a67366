#pragma once
// Lines and glyph quads of a text in the game's bitmap font.
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_mesh.h"

namespace gb {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextLine {
    size_t begin = 0;  // range of characters, the line break excluded
    size_t end = 0;
    float width = 0.0f;
};

// An empty text has no line; a text ending in a line break has an empty last line. With a
// wrap width, a line that would grow wider breaks: after its last blank (which is dropped),
// or before the character that does not fit when the line has no blank. Fills `lines` in place.
void break_lines(const std::vector<StyledChar>& chars, int scale, float wrap_width, std::vector<TextLine>& lines);
// The widest line by the number of lines, at the font scale.
Vec2 measure_text(const std::vector<TextLine>& lines, int scale);

struct GlyphStyle {
    Color color;
    int scale = 1;
    TextAlign align = TextAlign::UpperLeft;
    size_t visible = 0;  // characters shown, counting from the start (line breaks included)
};

// Places the glyph quads of the text inside rect; blanks and control characters take room but get no quad.
void build_glyph_quads(const std::vector<StyledChar>& chars, const std::vector<TextLine>& lines,
                       const UiRect& rect, const GlyphStyle& style, std::vector<UiVertex>& out);

}  // namespace gb
