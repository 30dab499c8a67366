#include "engine/render/bitmap_font.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

TEST(BitmapFont, ReadsHalfAndFullWidthGlyphsAndSkipsMalformedLines) {
    BitmapFont font;
    font.load_hex(
        "0041:0000000018242442427E424242420000\r\n"
        "3042:00000100010001601F800200022003F806240A421282210222041C0800300000\n"
        "zz:123\n"
        "0042:00112233\n"
        "\n");
    EXPECT_EQ(font.glyph_count(), 2u);
    EXPECT_EQ(font.malformed_lines(), 2);
    ASSERT_NE(font.find(U'A'), nullptr);
    EXPECT_EQ(font.find(U'A')->width, 8);
    // Row 4 of "A" is 0x18: the two middle pixels of the 8-pixel cell.
    EXPECT_TRUE(font.find(U'A')->pixel(3, 4));
    EXPECT_FALSE(font.find(U'A')->pixel(2, 4));
    EXPECT_EQ(font.find(U'あ')->width, 16);
    EXPECT_EQ(font.find(U'B'), nullptr);
    EXPECT_EQ(font.glyph(U'B').width, 8);  // a replacement box, never a crash
}

TEST(BitmapFont, DecodesUtf8AndReplacesDamagedBytes) {
    EXPECT_EQ(decode_utf8("aあ€😀"), U"aあ€😀");
    EXPECT_EQ(decode_utf8("a\xE3\x81"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(decode_utf8("\xFF"
                          "b"),
              U"\uFFFDb");
}

}  // namespace
}  // namespace gb
