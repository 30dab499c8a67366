#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/run_cli.h"
#include "tests/support/sanitized_build.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

using ::testing::HasSubstr;

test::CliResult play_story(const std::filesystem::path& data) {
    return test::run_cli({"--headless", "--seed", "1", "--data-dir", data.string(), "--content", GB_CONTENT_DIR,
                          "--autoplay", "story", "--to", "CP1"});
}

std::string stored(const std::filesystem::path& data, const std::string& key) {
    const auto result = test::run_cli({"save", "get", key, "--data-dir", data.string()});
    return result.out;
}

// From the title of a new save, through the lesson, two nights and the voyage, to Cossack: the
// save holds the chapter's end, the island and the fare paid; a second run with the same seed
// leaves the same save.
TEST(StoryAutoplay, PlaysANewGameThroughChapterOneToCossackTheSameWayForTheSameSeed) {
    if (test::kSanitizedBuild) GTEST_SKIP() << "plays a whole chapter twice: the optimised build runs it";
    test::TempFolder folder;
    const auto first = play_story(folder / "first");
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_THAT(first.out, HasSubstr("chapter CP1 finished\n"));
    EXPECT_THAT(first.out, HasSubstr("landed N001_FUNANGO"));
    EXPECT_THAT(first.out, HasSubstr("slept until the morning"));
    EXPECT_THAT(first.out, HasSubstr("story: chapter CP1 finished as asked; chapters finished: CP1"));
    EXPECT_EQ(stored(folder / "first", "KeyFinEvCPNum_0"), "0\n");
    EXPECT_EQ(stored(folder / "first", "KeyStoryOldMap_0"), "1\n") << "on Cossack";

    const auto again = play_story(folder / "again");
    ASSERT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_EQ(again.out, first.out);
    const auto dump = [&](const char* run) {
        return test::run_cli({"save", "dump", "--data-dir", (folder / run).string()}).out;
    };
    EXPECT_EQ(dump("again"), dump("first"));
}

}  // namespace
}  // namespace gb
