// Writes the glyphs the game draws into one small hex file that ships with the
// content, so a built game never needs the system's font.
//   gb_extract_glyphs OUT.hex --font PRIMARY.hex [--font FALLBACK.hex ...] TEXT_FILE...
// Every character of the text files is kept, plus ASCII, kana, CJK punctuation
// and the full-width forms, which code may print without a table entry.
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/bitmap_font.h"

namespace {

std::string read_file(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    ok = static_cast<bool>(in) || in.eof();
    return bytes.str();
}

void add_range(std::set<char32_t>& wanted, char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c)
        wanted.insert(c);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: gb_extract_glyphs OUT.hex --font FONT.hex [--font FONT.hex ...] TEXT_FILE...\n";
        return 2;
    }
    const std::string out_path = argv[1];
    std::vector<std::string> fonts;
    std::set<char32_t> wanted;
    add_range(wanted, 0x20, 0x7E);
    add_range(wanted, 0x3000, 0x30FF);
    add_range(wanted, 0xFF01, 0xFF9F);
    add_range(wanted, 0x2190, 0x2193);
    for (char32_t c : {U'…', U'♪', U'★', U'☆', U'○', U'●', U'△', U'□', U'■', U'×', U'‥', U'～', U'・', U'ー'})
        wanted.insert(c);
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        bool ok = false;
        if (arg == "--font" && i + 1 < argc) {
            fonts.push_back(argv[++i]);
            continue;
        }
        const std::string text = read_file(arg, ok);
        if (!ok) {
            std::cerr << "gb_extract_glyphs: cannot read " << arg << "\n";
            return 2;
        }
        for (char32_t c : gb::decode_utf8(text)) {
            if (c >= 0x20 && c != 0xFFFD) wanted.insert(c);
        }
    }
    // The first font that has a character wins.
    std::map<char32_t, std::string> lines;
    for (const std::string& font : fonts) {
        bool ok = false;
        std::istringstream in(read_file(font, ok));
        if (!ok) {
            std::cerr << "gb_extract_glyphs: cannot read font " << font << "\n";
            return 2;
        }
        for (std::string line; std::getline(in, line);) {
            auto glyph = gb::parse_hex_glyph(line);
            if (glyph && wanted.count(glyph->first) && !lines.count(glyph->first)) lines[glyph->first] = line;
        }
    }
    std::ofstream out(out_path, std::ios::binary | std::ios::trunc);
    for (const auto& [codepoint, line] : lines)
        out << line << "\n";
    int missing = 0;
    for (char32_t c : wanted)
        missing += lines.count(c) ? 0 : 1;
    std::cout << "wrote " << lines.size() << " glyphs to " << out_path << " (" << missing
              << " wanted without a glyph)\n";
    return out ? 0 : 1;
}
