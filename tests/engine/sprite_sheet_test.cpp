/*
 * Feeds short sheet texts to parse_sprite_sheet and checks the frames, animations and errors that
 * come back. The result carries both a sheet and an error list, so a caller has to ask ok() first:
 * a failed parse can still hold the frames that were readable. Errors carry the file name that was
 * passed in and a line counted from 1. The third argument is a prefix that turns up in the frame
 * names of animations, while lookups on the sheet use the bare names.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/sprite_sheet_parser.h"

namespace gb {
namespace {

// In the rows below, '#' reads as kInk, 's' as kSkinColour and 'N' as kNavy; '.' gives a
// transparent pixel.
constexpr Rgba kInk{0x22, 0x20, 0x34, 255};
constexpr Rgba kSkinColour{0xee, 0xc3, 0x9a, 255};
constexpr Rgba kNavy{0x3f, 0x3f, 0x74, 255};

TEST(SpriteSheet, ReadsFramesPivotsSlicesAndAnimationsFromText) {
    // One text covers the tolerated forms together: a UTF-8 byte order mark, a ';' comment line,
    // CRLF beside LF, spaces after a row, and a last row with no line end. The animation also
    // stands before the frames it names, so names can be resolved only once the whole text is
    // read.
    const auto parsed = parse_sprite_sheet(
        "\xEF\xBB\xBF; a tiny sheet, mixed line endings\r\n"
        "anim blink time 0.25 loop frames eye_open eye_shut eye_open\n"
        "event 1 ANM_PlaySE 3\n"
        "event 0 Animation_Start\r\n"
        "\n"
        "frame eye_open pivot 1 2.5\n"
        "#s.\r\n"
        ".s#   \n"
        "\n"
        "frame eye_shut\n"
        "##.\n"
        "\n"
        "frame panel slice 1 1 1 1\n"
        "NNN\n"
        "NsN\n"
        "NNN",
        "tiny.sprites", "test/tiny");
    // The message after << is evaluated only when the assertion fails, so front() is not called on
    // an empty error list.
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front().to_string();
    const SpriteSheet& sheet = parsed.sheet;
    ASSERT_EQ(sheet.frames.size(), 3u);

    const SpriteFrame& open = *sheet.find_frame("eye_open");
    EXPECT_EQ(open.width, 3);
    EXPECT_EQ(open.height, 2);
    // Pixels run row by row from the top: "#s." fills the first three entries and ".s#" the next
    // three.
    EXPECT_EQ(open.pixels, (std::vector<Rgba>{kInk, kSkinColour, kTransparent, kTransparent, kSkinColour, kInk}));
    // The pivot is in pixels and may lie outside the frame: 2.5 is kept although the frame is only
    // 2 high.
    EXPECT_EQ(open.pivot, (SpritePoint{1.0f, 2.5f}));
    EXPECT_FALSE(open.slice);
    // Without a pivot a frame turns about its centre.
    EXPECT_EQ(sheet.find_frame("eye_shut")->pivot, (SpritePoint{1.5f, 0.5f}));
    const SpriteFrame& panel = *sheet.find_frame("panel");
    EXPECT_EQ(panel.slice, (NineSlice{1, 1, 1, 1}));
    // pixel() takes the column, then the row, from 0. (1, 1) is the single 's' in the middle and
    // (2, 2) the bottom right corner.
    EXPECT_EQ(panel.pixel(1, 1), kSkinColour);
    EXPECT_EQ(panel.pixel(2, 2), kNavy);

    const SpriteAnimation& blink = *sheet.find_animation("blink");
    EXPECT_EQ(blink.frames,
              (std::vector<std::string>{"test/tiny/eye_open", "test/tiny/eye_shut", "test/tiny/eye_open"}));
    EXPECT_FLOAT_EQ(blink.frame_time, 0.25f);
    EXPECT_TRUE(blink.loop);
    ASSERT_EQ(blink.events.size(), 2u);
    // The source gives event 1 before event 0, so this order comes from sorting by frame index and
    // not from reading order.
    EXPECT_EQ(blink.events[0].frame, 0);  // kept in frame order
    EXPECT_EQ(blink.events[0].method, "Animation_Start");
    EXPECT_FALSE(blink.events[0].argument);
    EXPECT_EQ(blink.events[1].method, "ANM_PlaySE");
    EXPECT_EQ(blink.events[1].argument, 3);
}

TEST(SpriteSheet, EveryPaletteColourHasItsOwnCharacterAndBackAgain) {
    // A single row with one pixel for each palette entry makes x both the column and the palette
    // index in the loop below.
    std::string row;
    for (const PaletteColour& colour : kPalette)
        row.push_back(colour.symbol);
    const auto parsed = parse_sprite_sheet("frame all\n" + row + "\n", "palette.sprites", "palette");
    ASSERT_TRUE(parsed.ok());
    const SpriteFrame& frame = parsed.sheet.frames.at(0);
    ASSERT_EQ(frame.width, 32);
    for (int x = 0; x < 32; ++x) {
        // The palette packs a colour as 0xRRGGBB, and the casts to uint8_t keep the low byte of
        // each shift. For 0x222034 the shifts by 16, 8 and 0 give 0x22, 0x20 and 0x34.
        const uint32_t rgb = kPalette[static_cast<size_t>(x)].rgb;
        EXPECT_EQ(frame.pixel(x, 0), (Rgba{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                           static_cast<uint8_t>(rgb), 255}));
        EXPECT_EQ(palette_symbol(frame.pixel(x, 0)), row[static_cast<size_t>(x)]);
    }
    // There is no nearest match: a colour outside the palette has no symbol, and neither has the
    // ink colour at alpha 128, since symbols stand for opaque colours.
    EXPECT_EQ(palette_symbol({1, 2, 3, 255}), std::nullopt);
    EXPECT_EQ(palette_symbol({0x22, 0x20, 0x34, 128}), std::nullopt);
}

// A source that must fail, the line its first error must name, and a part of that error's message.
struct BadSheet {
    const char* text;
    int line;
    const char* message;
};

TEST(SpriteSheet, RejectsBadSourcesWithFileLineAndReason) {
    // The line is that of the offending row for faults inside a frame, but that of the "frame" or
    // "anim" line when the whole item is at fault. Two cases hide a second trap: 'time nan' must
    // not pass as a number above zero, and 9999999999 does not fit in 32 bits.
    const BadSheet cases[] = {
        {"frame a\n#Q#\n", 2, "unknown colour character 'Q' at column 2"},
        {"frame a\n#\xC3\xA9\n", 2, "unknown colour character (byte 195) at column 2"},
        {"frame a\n## #\n", 2, "space inside a frame's rows at column 3"},
        {"frame a\n###\n##\n", 3, "ragged rows in frame 'a': this row is 2 pixels wide, the first is 3"},
        {"frame a\n#\n\nframe a\n#\n", 4, "duplicate frame name 'a'"},
        {"frame a\n#\n\nanim walk time 0.1 loop frames a b\n", 4,
         "animation 'walk' names a missing frame 'b'"},
        {"frame a\n\nanim x time 0.1 loop frames a\n", 1, "frame 'a' has no rows"},
        {"frame a slice 2 0 2 0\n###\n", 1, "slice borders of frame 'a' are larger than its 3 x 1 pixels"},
        {"frame a slice 1 1 1\n#\n", 1, "'slice' is missing its numbers"},
        {"frame a slice 1 -1 1 1\n###\n###\n###\n", 1, "slice needs four whole numbers"},
        {"frame a pivot x 1\n#\n", 1, "pivot needs two numbers"},
        {"frame a size 4\n#\n", 1, "unknown frame option 'size'"},
        {"frame\n#\n", 1, "a frame needs a name"},
        {"frame a/b\n#\n", 1, "a frame needs a name"},
        {"sprite a\n", 1, "unknown directive 'sprite'"},
        {"frame a\n#\n\nanim x loop frames a\n", 4, "animation 'x' needs 'time SECONDS'"},
        {"frame a\n#\n\nanim x time 0 loop frames a\n", 4, "time needs a number of seconds above zero"},
        {"frame a\n#\n\nanim x time nan loop frames a\n", 4, "time needs a number of seconds above zero"},
        {"frame a\n#\n\nanim x time 0.1 frames a\n", 4, "animation 'x' needs 'loop' or 'once'"},
        {"frame a\n#\n\nanim x time 0.1 once frames\n", 4, "needs 'frames' and at least one frame name"},
        {"frame a\n#\n\nanim x time 0.1 once\nanim x time 0.1 once frames a\n", 4, "needs 'frames'"},
        {"frame a\n#\n\nanim x time 0.1 once frames a\nanim x time 0.1 once frames a\n", 5,
         "duplicate animation name 'x'"},
        {"event 0 Hit\n", 1, "an event must follow the animation it belongs to"},
        {"frame a\n#\n\nanim x time 0.1 once frames a a\nevent 2 Hit\n", 5,
         "event frame '2' is not an index of animation 'x' (0 to 1)"},
        {"frame a\n#\n\nanim x time 0.1 once frames a\nevent 0 Hit 9999999999\n", 5,
         "event argument '9999999999' is not a whole number"},
        {"frame a\n#\n\nanim x time 0.1 once frames a\nevent 0\n", 5, "an event reads"},
    };
    for (const BadSheet& bad : cases) {
        const auto parsed = parse_sprite_sheet(bad.text, "bad.sprites", "bad");
        // ASSERT and not EXPECT, because front() below needs at least one error. A source that
        // parses by mistake therefore ends the test, and the cases after it do not run.
        ASSERT_FALSE(parsed.ok()) << bad.text;
        const SheetError& error = parsed.errors.front();
        EXPECT_EQ(error.file, "bad.sprites");
        EXPECT_EQ(error.line, bad.line) << bad.text;
        EXPECT_NE(error.message.find(bad.message), std::string::npos)
            << error.to_string() << "\nwanted: " << bad.message;
    }
}

TEST(SpriteSheet, ReportsEveryBrokenFrameNotOnlyTheFirst) {
    const auto parsed =
        parse_sprite_sheet("frame a\n#Q\n\nframe b\n##\n#\n\nframe c\n##\n", "f.sprites", "f");
    ASSERT_EQ(parsed.errors.size(), 2u);
    EXPECT_EQ(parsed.errors[0].to_string(), "f.sprites:2: unknown colour character 'Q' at column 2");
    EXPECT_EQ(parsed.errors[1].line, 6);
    EXPECT_EQ(parsed.sheet.frames.size(), 1u);  // "c" still read, but the sheet is not ok as a whole
}

TEST(SpriteSheet, SurvivesHostileBytes) {
    std::string noise;
    // 7919 is odd, so it shares no factor with 256 and each run of 256 steps yields every byte
    // value once, zero and line ends included. The 4096 bytes repeat that run 16 times, the same
    // on each test run.
    for (int i = 0; i < 4096; ++i)
        noise.push_back(static_cast<char>((i * 7919) % 256));
    // The length 12 is given because the text holds a zero byte: without it the string would stop
    // after 9 characters.
    const std::string inputs[] = {"", "\n\n\n", noise, "frame a\n" + noise,
                                  std::string("frame a\n#\0#\n", 12)};
    for (const std::string& text : inputs) {
        const auto parsed = parse_sprite_sheet(text, "noise.sprites", "noise");
        // Most of these inputs may fail, so ok() is not asked. Whatever frames come back must
        // still hold width times height pixels, or pixel() could index past the end.
        for (const SpriteFrame& frame : parsed.sheet.frames)
            EXPECT_EQ(frame.pixels.size(), static_cast<size_t>(frame.width * frame.height));
    }
    EXPECT_TRUE(parse_sprite_sheet("", "empty.sprites", "empty").ok());
}

}  // namespace
}  // namespace gb
