// The shipped sprite sources: all of them load, pack and follow the art rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/sprite_library.h"
#include "tests/support/files.h"

namespace gb {
namespace {

// Root of the sprite sources. A sprite's name is its sheet's path below this folder without the
// extension, then the frame's name: "ui/icons/gear" is the frame gear of ui/icons.sprites.
const std::filesystem::path kSprites = std::filesystem::path(GB_CONTENT_DIR) / "sprites";

// Loads the whole sprite folder once for the suite, since the tests only read the library and the
// load report. Both are static, so a test that changed them would change what the later tests see.
class SpriteContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library_ = new SpriteLibrary;
        report_ = new SpriteLoadReport(library_->load_folder(kSprites));
    }
    static void TearDownTestSuite() {
        delete library_;
        delete report_;
    }
    // Throws on a missing name, so callers get a reference without a null check and GoogleTest
    // reports the exception as that test's failure. Tests that expect a name may be absent ask the
    // library directly and get null.
    static const SpriteFrame& sprite(const std::string& name) {
        const SpriteFrame* frame = library_->sprite(name);
        if (!frame) throw std::runtime_error("missing sprite " + name);
        return *frame;
    }
    static SpriteLibrary* library_;
    static SpriteLoadReport* report_;
};
SpriteLibrary* SpriteContent::library_ = nullptr;
SpriteLoadReport* SpriteContent::report_ = nullptr;

TEST_F(SpriteContent, EverySheetParsesAndEveryPixelIsInThePalette) {
    // The loader gathers its errors instead of stopping, so one run lists each broken sheet as a
    // failure of its own.
    for (const SheetError& error : report_->errors)
        ADD_FAILURE() << error.to_string();
    // Without this floor a wrong or empty folder would pass, as it gives no errors and no sprites
    // to loop over.
    EXPECT_GE(report_->sheets_loaded, 10);
    for (const auto& [name, frame] : library_->sprites()) {
        int opaque = 0;
        for (const Rgba& pixel : frame->pixels) {
            // Transparent pixels must have a palette symbol too. The assert ends the test at the
            // first stray colour instead of failing once per pixel.
            ASSERT_TRUE(palette_symbol(pixel)) << name;
            opaque += pixel.a != 0;
        }
        EXPECT_GT(opaque, 0) << name << " is empty";
    }
}

TEST_F(SpriteContent, TheAtlasHoldsEverySprite) {
    const AtlasResult result = pack_atlas(*library_, {.padding = 1, .fixed_size = 0, .max_size = 2048});
    // Asserted because the next check dereferences the atlas, which is unset when packing fails.
    ASSERT_TRUE(result.atlas) << result.error;
    EXPECT_EQ(result.atlas->rects.size(), library_->sprites().size());
}

TEST_F(SpriteContent, SizesFollowTheArtDirection) {
    for (const auto& [name, frame] : library_->sprites()) {
        // rfind with position 0 can only match at the very start, so this is a prefix test:
        // "items/x" passes, "ui/items/x" does not.
        const bool icon = name.rfind("ui/icons/", 0) == 0 || name.rfind("items/", 0) == 0;
        if (icon || name.rfind("tiles/", 0) == 0) {
            EXPECT_EQ(frame->width, 16) << name;
            EXPECT_EQ(frame->height, 16) << name;
        }
        if (name.rfind("fish/", 0) == 0) {  // one size, so every fish fits the book and the result alike
            EXPECT_EQ(frame->width, 32) << name;
            EXPECT_EQ(frame->height, 16) << name;
        }
        if (name.rfind("hero/", 0) == 0) {  // parts of a character about 16 x 20
            EXPECT_LE(frame->width, 16) << name;
            EXPECT_LE(frame->height, 20) << name;
        }
    }
    for (const char* screen : {"title/background/background", "title/loading/loading"}) {
        EXPECT_EQ(sprite(screen).width, 180) << screen;  // 1080 x 1920 at 6x
        EXPECT_EQ(sprite(screen).height, 320) << screen;
    }
    // The logos have no fixed size, but they must fit the 180 pixel width of the title screen.
    for (const char* logo : {"title/logo/logo_jp", "title/logo/logo_en"})
        EXPECT_LE(sprite(logo).width, 180);
}

TEST_F(SpriteContent, PanelsStretchAndKeepTwoPixelNavyBorders) {
    const Rgba navy = kPalette[15].rgba();
    for (const char* name : {"ui/panels/panel_paper", "ui/panels/panel_ice", "ui/buttons/button",
                             "ui/buttons/button_pressed", "ui/widgets/tab"}) {
        const SpriteFrame& frame = sprite(name);
        // Asserted before the slice is dereferenced below.
        ASSERT_TRUE(frame.slice) << name;
        // The columns left between the two side slices are the part that stretches. A 16 wide
        // frame with slices of 5 and 5 keeps 6; at 0 there would be nothing to stretch.
        EXPECT_GT(frame.width - frame.slice->left - frame.slice->right, 0) << name;
    }
    const SpriteFrame& panel = sprite("ui/panels/panel_paper");
    // Half height keeps the samples on the straight left border, away from the corners. The ice
    // panel is read at this same row, so it must be tall enough to have it.
    const int middle = panel.height / 2;
    EXPECT_EQ(panel.pixel(0, middle), navy);
    EXPECT_EQ(panel.pixel(1, middle), navy);
    EXPECT_EQ(panel.pixel(2, middle), kPalette[7].rgba());  // the paper field
    EXPECT_EQ(sprite("ui/panels/panel_ice").pixel(2, middle), kPalette[20].rgba());
    EXPECT_NE(sprite("ui/buttons/button").pixels, sprite("ui/buttons/button_pressed").pixels);
}

// Every numbered part of a kind ("hero/hair/front_0", "_1", ...) differs from the others.
void expect_distinct(const SpriteLibrary& library, const std::string& prefix, int at_least,
                     const std::string& suffix) {
    // The next number to look up is the count found so far, so parts must be numbered from 0
    // without a gap: with _0, _1 and _3 the search ends at 2 and _3 is not compared.
    std::vector<const SpriteFrame*> parts;
    while (const SpriteFrame* frame = library.sprite(prefix + std::to_string(parts.size()) + suffix))
        parts.push_back(frame);
    EXPECT_GE(static_cast<int>(parts.size()), at_least) << prefix;
    // Starting j after i compares each pair once and no part with itself: four parts make six
    // comparisons.
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_NE(parts[i]->pixels, parts[j]->pixels) << prefix << i << " and " << prefix << j;
}

TEST_F(SpriteContent, TheCharacterMakerHasDistinctHairsFacesAndBodies) {
    expect_distinct(*library_, "hero/hair/front_", 4, "");
    expect_distinct(*library_, "hero/hair/back_", 9, "");  // one per back-hair type
    // The number sits in the middle of a face's name, as in "face_0_normal", hence the suffix.
    expect_distinct(*library_, "hero/face/face_", 4, "_normal");
    expect_distinct(*library_, "hero/body/body_", 4, "");
    expect_distinct(*library_, "hero/body/arm_", 4, "");
    expect_distinct(*library_, "hero/body/leg_", 4, "");
    // Faces are counted by their normal mode, up to the first missing number; a face that has it
    // must have the other four modes as well.
    for (int face = 0; library_->sprite("hero/face/face_" + std::to_string(face) + "_normal"); ++face) {
        std::vector<const SpriteFrame*> modes;
        for (const char* mode : {"normal", "laugh", "heel", "tooth_laugh", "surprise"}) {
            modes.push_back(library_->sprite("hero/face/face_" + std::to_string(face) + "_" + mode));
            ASSERT_NE(modes.back(), nullptr) << face << " " << mode;
        }
        // Modes are compared with normal only, so two of the others may look the same.
        for (size_t i = 1; i < modes.size(); ++i)
            EXPECT_NE(modes[0]->pixels, modes[i]->pixels) << face;
    }
}

TEST_F(SpriteContent, TheTitleHasItsCloudsIconsAndLoadingAnimation) {
    for (const char* name : {"title/clouds/cloud_0", "title/clouds/cloud_1", "ui/icons/gear", "ui/icons/hero",
                             "ui/icons/mail", "ui/icons/close", "ui/icons/arrow_left", "ui/icons/arrow_right",
                             "ui/widgets/meter_on", "ui/widgets/meter_off", "ui/widgets/white"})
        EXPECT_NE(library_->sprite(name), nullptr) << name;
    // An animation lists its frames by full sprite name, so each can be looked up in the library
    // as it stands.
    const SpriteAnimation* dots = library_->animation("title/loading/dots");
    ASSERT_NE(dots, nullptr);
    for (const std::string& frame : dots->frames)
        EXPECT_NE(library_->sprite(frame), nullptr) << frame;
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {


// JSON may write "/" as "\\/", as the map editor does.
std::string without_escaped_slashes(std::string text) {
    // Erasing the backslash leaves the slash at the same position, and the search goes on from
    // there: "ui\/icons\/gear" becomes "ui/icons/gear". Left escaped, such a name would not match
    // a sheet's path.
    for (size_t at = text.find("\\/"); at != std::string::npos; at = text.find("\\/", at))
        text.erase(at, 1);
    return text;
}

// Every text that may name a sprite: scene layouts, controllers, maps and game code.
std::string everything_that_names_sprites() {
    std::string all;
    // The content folder's parent also holds the game folder. The tests are not read, so a sprite
    // named only by a test does not count as used.
    const std::filesystem::path root = std::filesystem::path(GB_CONTENT_DIR).parent_path();
    for (const char* folder : {"content", "game"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".cpp" || ext == ".h") all += gb::test::read_file_bytes(entry.path());
            if (ext == ".json" || ext == ".tmj" || ext == ".tsj")
                all += without_escaped_slashes(gb::test::read_file_bytes(entry.path()));
        }
    }
    return all;
}

// Art drawn ahead of the code that will show it; each entry leaves this list with its first
// user. The line and the dust are drawn as plain colour for now; the knives, dresses and
// important items wait for the menus' lists. Fish sheets are named by their kind, which the
// catch's animation test checks for every kind.
constexpr std::string_view kAwaitingFirstUse[] = {"field/line",   "field/footsteps", "items/important",
                                                  "items/knives", "items/dresses",   "fish/"};

TEST(SpriteReferences, EverySheetIsNamedBySceneDataOrGameCode) {
    const std::string names = everything_that_names_sprites();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSprites)) {
        if (entry.path().extension() != ".sprites") continue;
        // Turns a file such as ui/icons.sprites into "ui/icons", with forward slashes on every
        // platform, the way names are written in data and code.
        std::string sheet =
            std::filesystem::relative(entry.path(), kSprites).replace_extension().generic_string();
        // Entries match as prefixes: "fish/" exempts its whole folder, while "items/knives"
        // exempts any sheet whose path begins so.
        const bool awaited = std::any_of(std::begin(kAwaitingFirstUse), std::end(kAwaitingFirstUse),
                                         [&](std::string_view prefix) { return sheet.starts_with(prefix); });
        if (awaited) continue;
        // The added slash demands a frame name after the sheet, and keeps a sheet "ui/icon" from
        // being satisfied by "ui/icons/gear".
        EXPECT_NE(names.find(sheet + "/"), std::string::npos) << sheet << " is drawn but nothing shows it";
    }
}

}  // namespace
}  // namespace gb
