/*
 * Follows a caption from its raw string to glyph quads. The parser that yields coloured characters
 * and the breaker that splits them into lines are tested on their own, and Text is checked for the
 * size, visible text and mesh that result. A mesh is kept between calls and rebuilt once the text,
 * the rectangle or a modifier's state has changed, which is also when mesh modifiers run. These
 * tests need no frames, because Text works out its results when asked.
 */
#include <gtest/gtest.h>

#include "engine/core/utf8.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "tests/engine/ui_fixture.h"

namespace gb {
namespace {

using test::UiFixture;

TEST(UiText, PreferredSizeMeasuresHalfAndFullWidthGlyphsPerLineAtTheFontScale) {
    struct Case {
        const char* text;
        int scale;
        bool rich;
        Vec2 expected;
    };
    // Half-width glyphs are 8 by 16 and full-width ones 16 by 16, times the scale. With rich text
    // off the tags count as characters: 23 half-width and two full-width ones make 184 + 32 = 216.
    // A trailing line break still adds an empty line, and a carriage return with its line feed
    // makes one break.
    const Case cases[] = {
        {"", 1, true, {0, 0}},
        {"abc", 1, true, {24, 16}},
        {"釣りをする\nHello!", 1, true, {80, 32}},
        {"釣りをする\nHello!", 2, true, {160, 64}},
        {"ab\nあ", 3, true, {48, 96}},
        {"a\n", 1, true, {8, 32}},
        {"ＡBｶ「」ー", 1, true, {80, 16}},  // full-width A, half-width katakana, brackets, long vowel
        {"한글 ok", 1, true, {56, 16}},
        {"<color=#FF0000>赤</color>い", 1, true, {32, 16}},
        {"<color=#FF0000>赤</color>い", 1, false, {216, 16}},
        {"dos\r\nline", 1, true, {32, 32}},
        {"x", 0, true, {8, 16}},  // scales below 1 draw at 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A Text can be measured on its own, with no object or scene behind it.
        Text text;
        text.set_rich_text(c.rich);
        text.set_font_scale(c.scale);
        text.set_text(c.text);
        EXPECT_EQ(text.preferred_size(), c.expected);
    }
}

std::vector<StyledChar> parsed(std::string_view raw) {
    std::vector<StyledChar> chars;
    parse_rich_text(raw, chars);
    return chars;
}
// The lines hold begin and end indices into chars, so they mean something only together with the
// vector passed in here.
std::vector<TextLine> broken(const std::vector<StyledChar>& chars, int scale, float wrap) {
    std::vector<TextLine> lines;
    break_lines(chars, scale, wrap, lines);
    return lines;
}

// Lines as a reader sees them, the blank at a break dropped.
std::vector<std::string> shown_lines(const std::string& raw, int scale, float wrap) {
    const std::vector<StyledChar> chars = parsed(raw);
    std::vector<std::string> out;
    for (const TextLine& line : broken(chars, scale, wrap)) {
        std::string text;
        // The end index is exclusive. Code points go back to UTF-8 so that the result compares
        // with plain literals.
        for (size_t i = line.begin; i < line.end; ++i)
            append_utf8(text, chars[i].code);
        out.push_back(text);
    }
    return out;
}

TEST(UiText, AWrapWidthBreaksWordsAtBlanksAndOtherScriptsAnywhere) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* text;
        int scale;
        float wrap;
        Lines expected;
    };
    // A wrap of 0 means no wrapping, and a line exactly as wide as the wrap still fits: "your
    // step" takes 9 * 8 = 72, while "watch your" would need 80.
    const Case cases[] = {
        {"watch your step", 1, 0.0f, {"watch your step"}},
        {"watch your step", 1, 72.0f, {"watch", "your step"}},  // nine half-width characters a line
        {"watch your step", 2, 80.0f, {"watch", "your", "step"}},
        {"abcdefghijkl", 1, 80.0f, {"abcdefghij", "kl"}},    // no blank: cut where it overflows
        {"穴を開けたよ！足元に", 1, 80.0f, {"穴を開けた", "よ！足元に"}},
        {"ab\ncd ef", 1, 32.0f, {"ab", "cd", "ef"}},           // a break of the text resets the width
        {"abcd efgh", 1, 32.0f, {"abcd", "efgh"}},               // the blank that overflows is dropped
        {"<color=#FF0000>red</color> and more", 1, 56.0f, {"red and", "more"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shown_lines(c.text, c.scale, c.wrap), c.expected);
    }
    // Each line is as wide as what it shows, so centred lines sit in the middle.
    const std::vector<StyledChar> chars = parsed("watch your step");
    std::vector<float> widths;
    for (const TextLine& line : broken(chars, 1, 72.0f))
        widths.push_back(line.width);
    EXPECT_EQ(widths, (std::vector<float>{40, 72}));
    Text text("watch your step");
    text.set_wrap_width(72.0f);
    // The widest line is 72, and two lines of 16 make 32.
    EXPECT_EQ(text.preferred_size(), (Vec2{72, 32}));
    // Wrapping is a matter of layout: the blank at the break stays in the visible text and no line
    // break is put in its place.
    EXPECT_EQ(text.visible_text(), "watch your step");
}

TEST(UiText, ColourMarkUpIsParsedAndAnythingMalformedIsShownAsWritten) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    struct Case {
        const char* text;
        std::string shown;
        // An empty optional stands for a character outside any valid tag, which is drawn in the
        // label's own colour.
        std::vector<std::optional<Color>> colors;  // for the first characters shown
    };
    // Closing an inner tag returns to the outer colour, and an unclosed tag runs to the end. Eight
    // digits carry alpha, so hex 80 is 128 / 255. Invalid UTF-8 shows one replacement character
    // per bad byte: one for the stray ff, two for the cut-off e3 81. Those literals are split
    // before the letter a because it is a hex digit and would otherwise join the escape.
    const Case cases[] = {
        {"<color=#FF0000>ab</color>c", "abc", {red, red, std::nullopt}},
        {"<color=#ff0000>a<color=#0000FF>b</color>c</color>d", "abcd", {red, blue, red, std::nullopt}},
        {"<color=#00FF0080>open to the end", "open to the end", {Color{0, 1, 0, 128.0f / 255.0f}}},
        {"<color=#12>x</color>", "<color=#12>x</color>", {std::nullopt}},
        {"<color=red>x</color>", "<color=red>x</color>", {std::nullopt}},
        {"<color=#GGGGGG>x", "<color=#GGGGGG>x", {std::nullopt}},
        {"<color=#FF0000", "<color=#FF0000", {std::nullopt}},
        {"</color>x<b>y</b>", "</color>x<b>y</b>", {std::nullopt}},
        {"a < b > c", "a < b > c", {std::nullopt}},
        {"\xff"
         "a\xe3\x81",
         "\xEF\xBF\xBD"
         "a\xEF\xBF\xBD\xEF\xBF\xBD",
         {std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto chars = parsed(c.text);
        Text text(c.text);
        EXPECT_EQ(text.visible_text(), c.shown);
        // A case may list fewer colours than there are characters but not more, or the loop would
        // read past the end of chars.
        ASSERT_GE(chars.size(), c.colors.size());
        for (size_t i = 0; i < c.colors.size(); ++i)
            EXPECT_EQ(chars[i].color, c.colors[i]) << "character " << i;
    }
}

struct GlyphBox {
    char32_t glyph;
    UiRect rect;
    Color32 color;
};

// Relies on the vertex order within a quad: the first vertex is the top-left corner and the third
// the bottom-right. The y of the lower corner comes first because y grows upwards and UiRect
// starts with its minimum. The colour is read from the first vertex alone, and an incomplete quad
// at the end is skipped.
std::vector<GlyphBox> glyphs_of(const std::vector<UiVertex>& mesh) {
    std::vector<GlyphBox> out;
    for (size_t i = 0; i + kVerticesPerGlyph <= mesh.size(); i += kVerticesPerGlyph) {
        const UiVertex& top_left = mesh[i];
        const UiVertex& bottom_right = mesh[i + 2];
        out.push_back(
            {top_left.glyph,
             {top_left.position.x, bottom_right.position.y, bottom_right.position.x, top_left.position.y},
             top_left.color});
    }
    return out;
}

TEST(UiText, GlyphQuadsAreAlignedInTheRectangleAndCarryTheirColours) {
    UiFixture ui;
    Object& label = ui.box("Label", {540, 960}, {100, 50});  // local x -50..50, y -25..25
    auto& text = label.add_component<Text>("a <color=#FF0000>あ</color>\nb");
    // Mark-up replaces red, green and blue, but this alpha still applies to the marked character.
    text.set_color({1, 1, 1, 0.5f});

    auto glyphs = glyphs_of(text.mesh());
    ASSERT_EQ(glyphs.size(), 3u);  // the blank takes room but draws nothing
    EXPECT_EQ(glyphs[0].glyph, U'a');
    EXPECT_EQ(glyphs[0].rect, (UiRect{-50, 9, -42, 25}));
    EXPECT_EQ(glyphs[1].glyph, U'あ');
    // The letter and the blank take 8 each, so this glyph starts at -50 + 16 = -34.
    EXPECT_EQ(glyphs[1].rect, (UiRect{-34, 9, -18, 25}));
    EXPECT_EQ(glyphs[2].rect, (UiRect{-50, -7, -42, 9}));
    // 0.5 of 255 is 127.5, which rounds to the even 128.
    EXPECT_EQ(glyphs[0].color, (Color32{255, 255, 255, 128}));
    EXPECT_EQ(glyphs[1].color, (Color32{255, 0, 0, 128}));

    text.set_alignment(TextAlign::MiddleCenter);
    glyphs = glyphs_of(text.mesh());
    EXPECT_EQ(glyphs[0].rect, (UiRect{-16, 0, -8, 16}));  // line 32 wide, block 32 tall
    // Each line is centred by its own width: this one is 8 wide, so it spans -4..4.
    EXPECT_EQ(glyphs[2].rect, (UiRect{-4, -16, 4, 0}));

    text.set_alignment(TextAlign::LowerRight);
    // The limit counts the blank as well, so three characters leave two quads.
    text.set_max_visible_characters(3);
    glyphs = glyphs_of(text.mesh());
    ASSERT_EQ(glyphs.size(), 2u);
    // The hidden second line keeps its room: the block of 32 stands on the bottom edge at -25, so
    // the first line spans y -9..7.
    EXPECT_EQ(glyphs[1].rect, (UiRect{34, -9, 50, 7}));
    EXPECT_EQ(text.visible_text(), "a あ");
}

// A caption lays out into the storage of the one before: nothing of a longer, wrapped or
// coloured caption may linger into a shorter one.
TEST(UiText, ALabelWhoseCaptionChangesShowsWhatAFreshLabelWould) {
    UiFixture ui;
    Object& reused_label = ui.box("Reused", {540, 960}, {200, 100});
    auto& reused = reused_label.add_component<Text>();
    reused.set_wrap_width(72.0f);
    // The order matters, since each caption leaves something behind for the next: nested colours
    // and wrapped lines before a short one, three lines before a single one, an unclosed colour
    // before plain text.
    const char* captions[] = {
        "<color=#FF0000>watch <color=#0000FF>your</color> step</color> twice",
        "ab",
        "",
        "a\nb\nc",
        "<color=#00FF00>open",
        "plain",
    };
    for (const char* caption : captions) {
        SCOPED_TRACE(caption);
        reused.set_text(caption);
        // Has the same size and wrap width as the reused label, so a difference points to what the
        // reuse left behind.
        auto& fresh = ui.box("Fresh", {540, 960}, {200, 100}).add_component<Text>(caption);
        fresh.set_wrap_width(72.0f);
        EXPECT_EQ(reused.preferred_size(), fresh.preferred_size());
        EXPECT_EQ(reused.visible_text(), fresh.visible_text());
        const auto shown = glyphs_of(reused.mesh());
        const auto expected = glyphs_of(fresh.mesh());
        // Stops on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(shown.size(), expected.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].glyph, expected[i].glyph) << "glyph " << i;
            EXPECT_EQ(shown[i].rect, expected[i].rect) << "glyph " << i;
            EXPECT_EQ(shown[i].color, expected[i].color) << "glyph " << i;
        }
    }
}

// Puts a copy of every glyph one unit to the right behind the text, as an outline would.
class ShadowCopy : public Component, public MeshModifier {
public:
    ShadowCopy() : Component("ShadowCopy") {}
    // The copies go first so that they lie behind the originals, and the list comes out twice as
    // long. Each v is a copy, so the originals are appended unmoved and in their own colours. The
    // counter tells a test whether mesh() was rebuilt or reused.
    void modify_mesh(std::vector<UiVertex>& vertices) override {
        ++rebuilds;
        std::vector<UiVertex> result;
        for (UiVertex v : vertices) {
            v.position.x += 1;
            v.color = {0, 0, 0, 255};
            result.push_back(v);
        }
        result.insert(result.end(), vertices.begin(), vertices.end());
        vertices.swap(result);
    }
    int rebuilds = 0;
};

TEST(UiText, MeshModifiersRewriteTheGlyphsOnlyWhenTheTextIsRebuilt) {
    UiFixture ui;
    Object& label = ui.box("Label", {540, 960}, {100, 50});
    auto& text = label.add_component<Text>("ab");
    auto& shadow = label.add_component<ShadowCopy>();

    auto glyphs = glyphs_of(text.mesh());
    ASSERT_EQ(glyphs.size(), 4u);
    // Glyphs 0 and 1 are the shifted copies, from -50 to -49, and the originals start at 2.
    EXPECT_EQ(glyphs[0].rect.x_min, -49);
    EXPECT_EQ(glyphs[0].color, (Color32{0, 0, 0, 255}));
    EXPECT_EQ(glyphs[2].rect.x_min, -50);
    // Nothing has changed, so this call reuses the mesh and the count stays at 1.
    text.mesh();
    EXPECT_EQ(shadow.rebuilds, 1);

    text.set_text("abc");
    // Three letters and their three copies.
    EXPECT_EQ(text.mesh().size(), 6 * kVerticesPerGlyph);
    // Writing the field directly is enough: the next mesh() call notices the new size and
    // rebuilds.
    label.rect()->size_delta = {200, 50};
    text.mesh();
    EXPECT_EQ(shadow.rebuilds, 3);

    // Disabling the modifier also calls for a new mesh, now without the copies.
    shadow.set_enabled(false);
    EXPECT_EQ(text.mesh().size(), 3 * kVerticesPerGlyph);
}

}  // namespace
}  // namespace gb
