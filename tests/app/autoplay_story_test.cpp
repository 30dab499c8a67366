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

test::CliResult play_story(const std::filesystem::path& data, const std::string& chapter = "CP1") {
    return test::run_cli({"--headless", "--seed", "1", "--data-dir", data.string(), "--content",
                          GB_CONTENT_DIR, "--autoplay", "story", "--to", chapter});
}

std::string dump(const std::filesystem::path& data) {
    return test::run_cli({"save", "dump", "--data-dir", data.string()}).out;
}

std::string stored(const std::filesystem::path& data, const std::string& key) {
    const auto result = test::run_cli({"save", "get", key, "--data-dir", data.string()});
    return result.out;
}

// From the title of a new save, through the lesson, two nights and the voyage to Cossack, the
// guided purchase, the fish sold for the Brave's 150 gold, his questions and the second voyage
// to DADAN, the fish sold for the hole's 250, the frog scene, the captain and the fifth villager,
// and the third voyage, to THE_PADOC: the save holds the chapter's end, the island, the knife
// and the fare paid; a second run with the same seed leaves the same save.
TEST(StoryAutoplay, PlaysANewGameThroughChapterThreeToThePadocTheSameWayForTheSameSeed) {
    if (test::kSanitizedBuild)
        GTEST_SKIP() << "plays three whole chapters twice: the optimised build runs it";
    test::TempFolder folder;
    const auto first = play_story(folder / "first", "CP3");
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_THAT(first.out, HasSubstr("landed N001_FUNANGO"));
    EXPECT_THAT(first.out, HasSubstr("slept until the morning"));
    EXPECT_THAT(first.out, HasSubstr("chapter CP1 finished\nat SHOP: "));
    EXPECT_THAT(first.out, HasSubstr("bought from the shop's first panel\n"));
    EXPECT_THAT(first.out, HasSubstr("sold from the bag up to "));
    EXPECT_THAT(first.out, HasSubstr("chapter CP2 finished\n"));
    EXPECT_THAT(first.out, HasSubstr("chapter CP3 finished\n"));
    EXPECT_THAT(first.out, HasSubstr("story: chapter CP3 finished as asked; chapters finished: CP1 CP2 CP3"));
    EXPECT_EQ(stored(folder / "first", "KeyFinEvCPNum_0"), "6\n");
    EXPECT_EQ(stored(folder / "first", "KeyStoryOldMap_0"), "4\n") << "on THE_PADOC";
    EXPECT_EQ(stored(folder / "first", "KeyItemNumKNIFE0_0"), "1\n") << "the guided purchase";

    const auto again = play_story(folder / "again", "CP3");
    ASSERT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(dump(folder / "again"), dump(folder / "first"));
}

// From a save that resumes at the Brave's question on Cossack (a new save's gold is enough for
// it): both answers, the captain, the fare and the voyage; the save holds chapter 2's end on DADAN with the
// fare paid, and a second run leaves the same save.
TEST(StoryAutoplay, PlaysChapterTwoFromTheBravesQuestionToDadanTheSameWayForTheSameSeed) {
    if (test::kSanitizedBuild) GTEST_SKIP() << "plays a whole chapter twice: the optimised build runs it";
    test::TempFolder folder;
    const auto seed = [&](const char* run) {
        test::run_cli({"save", "set", "KeyFinEvCPNum_0", "int", "1", "--data-dir", (folder / run).string()});
    };
    seed("first");
    const auto first = play_story(folder / "first", "CP2");
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_THAT(first.out, HasSubstr("chapter CP2 finished\n"));
    EXPECT_THAT(first.out, HasSubstr("story: chapter CP2 finished as asked; chapters finished: CP2"));
    EXPECT_EQ(stored(folder / "first", "KeyFinEvCPNum_0"), "2\n");
    EXPECT_EQ(stored(folder / "first", "KeyStoryOldMap_0"), "2\n") << "on DADAN";
    EXPECT_EQ(stored(folder / "first", "KeyGold_0"), "150\n") << "a new save's 200 gold less the fare";

    seed("again");
    const auto again = play_story(folder / "again", "CP2");
    ASSERT_EQ(again.status, 0) << again.out << again.err;
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(dump(folder / "again"), dump(folder / "first"));
}

// Chapter 3 from saves at its resume points, each to the end of a stretch: from DADAN with a
// knife and a new save's 200 gold, fish caught and sold for the hole's 250, the price paid and
// the way down to MITURIN; underground, the path across to the frog scene and its end, nothing
// paid; from the return to DADAN, the captain and the fifth villager, the
// fare and the voyage to THE_PADOC with a new save's gold less the fare.
TEST(StoryAutoplay, PlaysChapterThreeFromItsResumePoints) {
    if (test::kSanitizedBuild) GTEST_SKIP() << "plays a chapter from three places: the optimised build runs it";
    struct Case {
        const char* fin;
        const char* island;
        std::vector<std::pair<const char*, const char*>> more;  // further save keys
        const char* to;
        const char* said;
        const char* fin_after;
        const char* island_after;
        const char* gold_after;  // null where it hangs on the fish caught
    };
    const Case cases[] = {
        {"2",
         "2",
         {{"KeyItemNumKNIFE0_0", "1"}, {"EpicNife_0", "0"}},
         "CP3_1",
         "sold from the bag up to ",
         "3\n",
         "3\n",
         nullptr},
        {"3", "3", {}, "CP3_2", "chapter CP3_2 finished as asked", "4\n", "3\n", "200\n"},
        {"4", "2", {}, "CP3", "chapter CP3 finished\n", "6\n", "4\n", "150\n"},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        const auto set = [&](const char* key, const char* value) {
            test::run_cli({"save", "set", key, "int", value, "--data-dir", folder.path().string()});
        };
        set("KeyFinEvCPNum_0", c.fin);
        set("KeyStoryOldMap_0", c.island);
        for (const auto& [key, value] : c.more)
            set(key, value);
        const auto run = play_story(folder.path(), c.to);
        ASSERT_EQ(run.status, 0) << "fin " << c.fin << "\n" << run.out << run.err;
        EXPECT_THAT(run.out, HasSubstr(c.said)) << "fin " << c.fin;
        EXPECT_THAT(run.out, HasSubstr("finished as asked")) << "fin " << c.fin;
        EXPECT_EQ(stored(folder.path(), "KeyFinEvCPNum_0"), c.fin_after) << "fin " << c.fin;
        EXPECT_EQ(stored(folder.path(), "KeyStoryOldMap_0"), c.island_after) << "fin " << c.fin;
        if (c.gold_after) {
            EXPECT_EQ(stored(folder.path(), "KeyGold_0"), c.gold_after) << "fin " << c.fin;
        }
    }
}

// Chapter 4 from the order, with the first ship's and the submarine's gold, the four scales and
// a night at the inn in the purse (the saved hero's look skips the title's making of one): the
// shipwright's offer of the first ship is taken, made and confirmed, the submarine ordered, the
// night slept at the nearest inn, across the sea, and the submarine collected back on THE_PADOC.
TEST(StoryAutoplay, OrdersBothShipsSleepsAndCollectsTheSubmarineInChapterFour) {
    if (test::kSanitizedBuild) GTEST_SKIP() << "plays two minutes of game and two voyages";
    test::TempFolder folder;
    const std::vector<std::pair<const char*, const char*>> save{
        {"KeyFinEvCPNum_0", "8"},     {"KeyStoryOldMap_0", "4"},   {"isFirst", "1"},
        {"KeyGold_0", "3100"},        {"KeyBugMatType0_0", "16"},  {"KeyBugMatNum0_0", "30"},
        {"KeyBugMatFish0_0", "10"},   {"KeyBugMatType1_0", "10"},  {"KeyBugMatNum1_0", "5"},
        {"KeyBugMatFish1_0", "7"},    {"KeyBugMatType2_0", "22"},  {"KeyBugMatNum2_0", "15"},
        {"KeyBugMatFish2_0", "13"},   {"KeyBugMatType3_0", "33"},  {"KeyBugMatNum3_0", "10"},
        {"KeyBugMatFish3_0", "21"},
    };
    for (const auto& [key, value] : save)
        test::run_cli({"save", "set", key, "int", value, "--data-dir", folder.path().string()});
    const auto run = play_story(folder.path(), "CP4");
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("ordered ship 1 from the shipwright\n"));
    EXPECT_THAT(run.out, HasSubstr("slept at the inn until the morning\n"));
    EXPECT_THAT(run.out, HasSubstr("chapter CP4 finished as asked"));
    EXPECT_EQ(stored(folder.path(), "KeyFinEvCPNum_0"), "10\n");
    EXPECT_EQ(stored(folder.path(), "KeyImportantGetShip_0"), "2\n") << "the submarine is the hero's";
    EXPECT_EQ(stored(folder.path(), "KeyGold_0"), "30\n") << "less 650, 2400 and the raft house inn's 20";
    for (const char* slot : {"KeyBugMatNum0_0", "KeyBugMatNum1_0", "KeyBugMatNum2_0", "KeyBugMatNum3_0"})
        EXPECT_EQ(stored(folder.path(), slot), "0\n") << slot << ": the scales went into the submarine";
}

}  // namespace
}  // namespace gb
