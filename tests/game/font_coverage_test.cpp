#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/bitmap_font.h"
#include "tests/support/files.h"

namespace gb {
namespace {

// The shipped font must hold every character the text tables use; when this
// fails, refresh it with `cmake --build build/release --target glyphs`.
TEST(FontCoverage, EveryCharacterOfTheTextTablesHasAGlyph) {
    const std::filesystem::path content = GB_CONTENT_DIR;
    BitmapFont font;
    font.load_hex(test::read_file_bytes(content / "fonts" / "glyphs.hex"));
    ASSERT_GT(font.glyph_count(), 0u);
    EXPECT_EQ(font.malformed_lines(), 0);
    for (const auto& entry : std::filesystem::directory_iterator(content / "text")) {
        if (entry.path().extension() != ".csv") continue;
        for (char32_t c : decode_utf8(test::read_file_bytes(entry.path()))) {
            if (c < 0x20) continue;
            EXPECT_NE(font.find(c), nullptr)
                << entry.path().filename() << " uses U+" << std::hex << static_cast<uint32_t>(c);
        }
    }
}

}  // namespace
}  // namespace gb
