/*
 * Loads sprite sheets from a temporary folder and checks how the library names, finds and reports
 * them. The fixture redirects the log into a vector for the length of a test, so that the logged
 * line can be compared with the load report. A sprite is looked up by its sheet's path without
 * extension, then its frame name, as in hero/hair/front_0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/sprite_library.h"

namespace gb {
namespace {

class SpriteLibraryTest : public ::testing::Test {
protected:
    // Named after the test so that cases do not share a folder. It is just a path here: write()
    // creates it, so a test that writes nothing has no folder.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() /
        ("gb_sprite_library_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::vector<std::string> logged_;
    // Declared after logged_, which the sink appends to. The sink holds this, so TearDown puts the
    // former one back before the fixture goes.
    log::Sink previous_ =
        log::set_sink([this](log::Level, std::string_view line) { logged_.emplace_back(line); });

    void write(const std::string& relative, const std::string& text) {
        const auto path = dir_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void TearDown() override {
        log::set_sink(std::move(previous_));
        std::filesystem::remove_all(dir_);
    }
};

TEST_F(SpriteLibraryTest, NamesSpritesBySheetPathAndKeepsGoodSheetsBesideBadOnes) {
    write("hero/hair.sprites", "frame front_0 pivot 4 9\n##\n\nanim sway time 0.2 loop frames front_0\n");
    write("ui/icons.sprites", "frame gear\nNN\nNN\n");
    write("ui/broken.sprites", "frame x\n#!\n");
    write("ui/notes.txt", "not a sheet");

    SpriteLibrary library;
    const SpriteLoadReport report = library.load_folder(dir_);
    EXPECT_EQ(report.sheets_loaded, 2);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0].file, (dir_ / "ui/broken.sprites").string());
    EXPECT_EQ(report.errors[0].line, 2);
    ASSERT_EQ(logged_.size(), 1u);  // the artist sees it in the log
    EXPECT_EQ(logged_[0], report.errors[0].to_string());

    const SpriteFrame* hair = library.sprite("hero/hair/front_0");
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->pivot, (SpritePoint{4.0f, 9.0f}));
    EXPECT_NE(library.sprite("ui/icons/gear"), nullptr);
    EXPECT_EQ(library.sprite("ui/broken/x"), nullptr);
    EXPECT_EQ(library.sprite("hero/front_0"), nullptr);
    EXPECT_EQ(library.sprite(""), nullptr);
    const SpriteAnimation* sway = library.animation("hero/hair/sway");
    ASSERT_NE(sway, nullptr);
    // The sheet text says front_0, but the animation's entry works as a library name as it is.
    EXPECT_EQ(library.sprite(sway->frames.at(0)), hair);
    EXPECT_EQ(library.sprites().size(), 2u);
    EXPECT_NE(library.sheet("ui/icons"), nullptr);
}

TEST_F(SpriteLibraryTest, AMissingFolderIsReportedNotFatal) {
    SpriteLibrary library;
    const SpriteLoadReport report = library.load_folder(dir_ / "nowhere");
    EXPECT_EQ(report.sheets_loaded, 0);
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_NE(report.errors[0].message.find("cannot list the sprite folder"), std::string::npos);
}

TEST_F(SpriteLibraryTest, ASheetNameIsLoadedOnce) {
    SpriteLibrary library;
    SpriteSheet sheet;
    sheet.name = "ui/icons";
    EXPECT_TRUE(library.add_sheet(sheet));
    // A second sheet of the same name is refused and the count stays at 1; a sheet without frames
    // still counts.
    EXPECT_FALSE(library.add_sheet(sheet));
    EXPECT_EQ(library.sheet_count(), 1u);
}

}  // namespace
}  // namespace gb
