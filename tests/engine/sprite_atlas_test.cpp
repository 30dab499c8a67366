/*
 * Packs small one-colour sprites into an atlas and checks positions, pixels and error texts. The
 * sprites are made by running sheet text through the real parser, so the frames have the same form
 * as loaded ones. A packed sprite is found again by the name it was given, and its rectangle is
 * compared with the source frame.
 */
#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "engine/render/sprite_sheet_parser.h"

namespace gb {
namespace {

// Writes the sheet as text and parses it: width 7, height 3 and 's' give a frame line and three
// rows of sssssss. at(0) throws if the parser yields no frame.
SpriteFrame solid_frame(int width, int height, char symbol) {
    const std::string row(static_cast<size_t>(width), symbol);
    std::string text = "frame f\n";
    for (int y = 0; y < height; ++y)
        text += row + "\n";
    return parse_sprite_sheet(text, "solid.sprites", "solid").sheet.frames.at(0);
}

// The rectangles clash unless one axis has a gap of at least the padding. With padding 1, a sprite
// 16 wide at x = 1 ends at 17, so a neighbour beside it may start at 18 but not at 17.
bool overlap_with_padding(const AtlasRect& a, const AtlasRect& b, int padding) {
    return a.x < b.x + b.width + padding && b.x < a.x + a.width + padding && a.y < b.y + b.height + padding &&
           b.y < a.y + a.height + padding;
}

TEST(SpriteAtlas, PacksEverySpriteWithItsPixelsAndATransparentBorder) {
    const std::vector<SpriteFrame> frames = {solid_frame(16, 16, '#'), solid_frame(7, 3, 's'),
                                             solid_frame(1, 1, 'w'), solid_frame(30, 9, 'N'),
                                             solid_frame(16, 16, 'g')};
    std::vector<NamedSprite> sprites;
    for (size_t i = 0; i < frames.size(); ++i)
        sprites.push_back({std::to_string(i), &frames[i]});

    const AtlasResult result = pack_atlas(sprites);
    ASSERT_TRUE(result.atlas) << result.error;
    const Atlas& atlas = *result.atlas;
    // Two sprites 16 wide need 1 + 16 + 1 + 16 + 1 = 35 pixels along one axis, so 32 is too small.
    EXPECT_EQ(atlas.width, 64);  // the smallest power of two that holds them
    EXPECT_EQ(atlas.height, 64);
    ASSERT_EQ(atlas.rects.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i) {
        const AtlasRect& rect = *atlas.find(sprites[i].name);
        EXPECT_EQ(rect.width, frames[i].width);
        EXPECT_EQ(rect.height, frames[i].height);
        EXPECT_GE(rect.x, 1);
        EXPECT_GE(rect.y, 1);
        EXPECT_LE(rect.x + rect.width, atlas.width - 1);
        EXPECT_LE(rect.y + rect.height, atlas.height - 1);
        for (int y = 0; y < rect.height; ++y)
            for (int x = 0; x < rect.width; ++x)
                ASSERT_EQ(atlas.pixel(rect.x + x, rect.y + y), frames[i].pixel(x, y));
        for (size_t j = i + 1; j < frames.size(); ++j)
            EXPECT_FALSE(overlap_with_padding(rect, *atlas.find(sprites[j].name), 1)) << i << " and " << j;
    }
    EXPECT_EQ(atlas.pixel(0, 0), kTransparent);
    EXPECT_EQ(atlas.find("missing"), nullptr);
}

TEST(SpriteAtlas, FailsClearlyWhenTheSpritesDoNotFit) {
    const SpriteFrame big = solid_frame(20, 20, '#');
    const std::vector<NamedSprite> four = {{"a", &big}, {"b", &big}, {"c", &big}, {"d", &big}};

    // A padded sprite is 21 x 21 = 441 pixels and four make 1764, while 32 x 32 has 1024.
    const AtlasResult fixed = pack_atlas(four, {.padding = 1, .fixed_size = 32, .max_size = 4096});
    EXPECT_FALSE(fixed.atlas);
    EXPECT_EQ(fixed.error, "4 sprites (1764 padded pixels) do not fit in an atlas of 32 x 32");
    const AtlasResult capped = pack_atlas(four, {.padding = 1, .fixed_size = 0, .max_size = 32});
    EXPECT_FALSE(capped.atlas);
    EXPECT_NE(capped.error.find("do not fit"), std::string::npos);
    const AtlasResult too_wide =
        pack_atlas({{"a", &big}}, {.padding = 1, .fixed_size = 16, .max_size = 4096});
    EXPECT_EQ(too_wide.error, "sprite 'a' is larger than the atlas");

    // A fixed size that does fit is used as it is.
    const AtlasResult roomy = pack_atlas(four, {.padding = 1, .fixed_size = 50, .max_size = 4096});
    // Two in a row take 1 + 21 + 21 = 43 of the 50 pixels, and the size is not rounded to a power
    // of two.
    ASSERT_TRUE(roomy.atlas) << roomy.error;
    EXPECT_EQ(roomy.atlas->width, 50);
}

}  // namespace
}  // namespace gb
