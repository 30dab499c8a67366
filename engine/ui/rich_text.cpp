/*
 * Splits a string into characters that each carry an optional colour. parse_rich_text() walks the
 * text once with a stack of open colours: an opening tag pushes, a closing tag pops, and other
 * characters are output with the colour on top. Whatever fails as a tag falls through and is
 * output character by character.
 */
#include "engine/ui/rich_text.h"

#include "engine/core/utf8.h"

namespace gb {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An opening tag at the start of rest: its colour and its length.
std::optional<std::pair<Color, size_t>> opening_tag(std::string_view rest) {
    if (!rest.starts_with(kOpen)) return std::nullopt;
    const size_t end = rest.find('>', kOpen.size());
    if (end == std::string_view::npos) return std::nullopt;
    // A colour name such as red is refused here, so the tag shows up as text.
    const auto color = parse_hex_color(rest.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return std::nullopt;
    // The length includes the closing bracket: 7 for the opening, 7 for a six-digit colour and 1
    // make 15.
    return std::pair{*color, end + 1};
}

}  // namespace

std::optional<Color> parse_hex_color(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text[0] != '#') return std::nullopt;
    // Alpha stays 1 when only six digits are given.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        const int high = hex_digit(text[i]);
        const int low = hex_digit(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Digits 80 make 8 * 16 + 0 = 128, or about 0.502.
        channels[k] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void parse_rich_text(std::string_view text, std::vector<StyledChar>& out) {
    out.clear();
    // The colours open at this point; kept between calls so a caption that changes reuses it.
    thread_local std::vector<Color> open;
    // The stack outlives the call, so colours the previous text left open must be dropped first.
    open.clear();
    for (size_t pos = 0; pos < text.size();) {
        const std::string_view rest = text.substr(pos);
        if (auto tag = opening_tag(rest)) {
            open.push_back(tag->first);
            pos += tag->second;
            continue;
        }
        if (!open.empty() && rest.starts_with(kClose)) {
            open.pop_back();
            pos += kClose.size();
            continue;
        }
        // Moves pos past the character it reads, which is why the loop has no step of its own.
        const char32_t code = next_code_point(text, pos);
        out.push_back({code, open.empty() ? std::nullopt : std::optional<Color>(open.back())});
    }
}

void plain_text(std::string_view text, std::vector<StyledChar>& out) {
    out.clear();
    for (size_t pos = 0; pos < text.size();)
        out.push_back({next_code_point(text, pos), std::nullopt});
}

}  // namespace gb
