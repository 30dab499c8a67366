#include "engine/ui/font_metrics.h"

#include <algorithm>
#include <iterator>

namespace gb {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Wide and full-width blocks, in code point order.
constexpr Range kFullWidth[] = {
    {0x1100, 0x115F},    // Hangul leading consonants
    {0x2E80, 0x303E},    // CJK radicals, ideographic description, CJK symbols and punctuation
    {0x3041, 0x33FF},    // hiragana, katakana, bopomofo, Hangul compatibility, CJK enclosed and compatibility
    {0x3400, 0x4DBF},    // CJK extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xA960, 0xA97F},    // Hangul extended A
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE30, 0xFE4F},    // CJK compatibility forms
    {0xFF00, 0xFF60},    // full-width ASCII forms
    {0xFFE0, 0xFFE6},    // full-width signs
    {0x20000, 0x3FFFD},  // CJK extensions B and beyond
};

}  // namespace

bool is_full_width(char32_t code) {
    auto it = std::upper_bound(std::begin(kFullWidth), std::end(kFullWidth), code,
                               [](char32_t c, const Range& r) { return c < r.first; });
    return it != std::begin(kFullWidth) && code <= std::prev(it)->last;
}

}  // namespace gb
