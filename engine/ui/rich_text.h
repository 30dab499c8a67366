#pragma once
// The simple mark-up of text objects: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// nestable. A colour left open runs to the end of the text; a malformed tag, an unknown
// tag and a closing tag with nothing open are shown as they are written.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace gb {

struct StyledChar {
    char32_t code = 0;
    std::optional<Color> color;  // nothing: the text object's own colour
};

// Both fill `out` in place, so a text that changes to one no longer than before allocates nothing.
void parse_rich_text(std::string_view text, std::vector<StyledChar>& out);
void plain_text(std::string_view text, std::vector<StyledChar>& out);
// "#RRGGBB" or "#RRGGBBAA" (hex digits of either case).
std::optional<Color> parse_hex_color(std::string_view text);

}  // namespace gb
