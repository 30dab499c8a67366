#pragma once
// UTF-8 to code points and back. A malformed byte becomes U+FFFD, so any text can be shown.
#include <string>
#include <string_view>

namespace gb {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point at text[pos] and moves pos past it.
char32_t next_code_point(std::string_view text, size_t& pos);
std::u32string decode_utf8(std::string_view text);
void append_utf8(std::string& out, char32_t code);

}  // namespace gb
