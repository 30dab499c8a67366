/*
 * Converts between UTF-8 bytes and code points, one code point at a time. Decoding takes the
 * length from the lead byte, adds six bits per continuation byte and checks the result last;
 * encoding picks the length from the value. Both directions turn surrogates and values above
 * 0x10FFFF into U+FFFD.
 */
#include "engine/core/utf8.h"

namespace gb {
namespace {

bool is_continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

struct Lead {
    int length;
    char32_t bits;
    char32_t smallest;  // anything below is an overlong form
};

Lead read_lead(unsigned char byte) {
    if (byte < 0x80) return {1, byte, 0};
    if ((byte & 0xE0) == 0xC0) return {2, byte & 0x1Fu, 0x80};
    if ((byte & 0xF0) == 0xE0) return {3, byte & 0x0Fu, 0x800};
    if ((byte & 0xF8) == 0xF0) return {4, byte & 0x07u, 0x10000};
    return {0, 0, 0};
}

}  // namespace

// Needs pos < text.size(), since the lead byte is read unchecked. pos moves by at least one, so
// the loop in decode_utf8 ends.
char32_t next_code_point(std::string_view text, size_t& pos) {
    const Lead lead = read_lead(static_cast<unsigned char>(text[pos]));
    if (lead.length == 0 || pos + static_cast<size_t>(lead.length) > text.size()) {
        ++pos;
        return kReplacementCharacter;
    }
    char32_t code = lead.bits;
    for (int i = 1; i < lead.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + static_cast<size_t>(i)]);
        if (!is_continuation(byte)) {
            // Steps over the lead byte only, so the byte that broke the sequence is read afresh:
            // C3 41 gives U+FFFD, then 'A'.
            ++pos;
            return kReplacementCharacter;
        }
        code = (code << 6) | (byte & 0x3Fu);
    }
    pos += static_cast<size_t>(lead.length);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // C0 80 yields 0, below the two-byte minimum of 0x80, so the pair becomes one U+FFFD.
    if (code < lead.smallest || surrogate || code > 0x10FFFF) return kReplacementCharacter;
    return code;
}

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    for (size_t pos = 0; pos < text.size();)
        out.push_back(next_code_point(text, pos));
    return out;
}

void append_utf8(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacementCharacter;
    auto put = [&out](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3 and its low six bits are 0x29.
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

}  // namespace gb
