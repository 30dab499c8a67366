/*
 * Feeds short play scripts to the game's command line and checks how each is read, refused or
 * reported. A FixtureRun supplies the folder and data directory, its run call takes the script
 * text plus optional extra arguments, and the result carries the exit status and both output
 * streams. Refusals must end with status 2 and a message, and the tests that expect one also look
 * on disk to show that no save was written.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/save/data_folder.h"
#include "tests/app/fixture_scene.h"

namespace gb {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

TEST(ScriptErrors, AMalformedScriptIsRefusedOnOneLineBeforeTheGameStarts) {
    struct Case {
        std::string line;
        std::string message;  // after "<file>:2: "
    };
    const Case cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"wait", "wait takes S"},
        {"wait soon", "time \"soon\" is not a number"},
        {"wait -1", "time \"-1\" is negative"},
        {"wait nan", "time \"nan\" is not a number"},
        {"wait 1e999", "time \"1e999\" is not a number"},
        {"tap 10", "tap takes X Y"},
        {"call", "call takes HANDLER [N]"},
        {"call MainShopWindow.PUB_Open 1.5", "the argument of call \"1.5\" is not a whole number"},
        {"call MainShopWindow.PUB_Open 1e12", "the argument of call \"1e12\" is not a whole number"},
        {"press-text \"\"", "press-text needs a caption that is not empty"},
        {"press-text Tap to Start",
         "press-text takes TEXT [TIMEOUT] (strings with blanks go in double quotes)"},
        {"stick 2 0 1", "deflection \"2\" is not within -1 and 1"},
        {"key Tab", "unknown key \"Tab\" (gillbound --help lists the keys)"},
        {"expect text.Title == Hello World",
         "expect takes QUERY OP VALUE (strings with blanks go in double quotes)"},
        {"expect gold.bars == 1", "unknown query \"gold.bars\" (gillbound --help lists them)"},
        {"expect pos.Plus.z == 1", "unknown query \"pos.Plus.z\" (gillbound --help lists them)"},
        {"expect scene==Title", "expect takes QUERY OP VALUE"},
        {"until scene = Game", "unknown comparison \"=\" (==, !=, <, <=, >, >= or contains)"},
        {"until scene == Game -5", "timeout \"-5\" is negative"},
        {"expect text.Title == \"open", "a double quote is not closed"},
        {"save-set KeyGold_0 money 5", "unknown kind \"money\" (int, float, bool or string)"},
        {"save-set KeyGold_0 int 5.5", "\"5.5\" is not an int"},
        {"autoplay battle", "unknown autoplay mode \"battle\" (this build offers fish, goto, story)"},
        {"autoplay story --until CP1", "autoplay story: unknown option \"--until\" (it takes --to CHAPTER and --shots DIR)"},
        {"autoplay fish --casts", "autoplay fish: --casts needs a number"},
        {std::string("wait 1\0", 7), "time \"1\\u0000\" is not a number"},
        {std::string("tap \x01\xff\xfe 3"), "x \"\\u0001\xef\xbf\xbd\xef\xbf\xbd\" is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh run for each case, so that a save left by one case cannot affect the check of
        // the next.
        test::FixtureRun run;
        const auto result = run.run("press FixtureLogic.BTN_Plus\r\n" + c.line + "\n");
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, "gillbound: " + (run.folder / "play.txt").string() + ":2: " + c.message + "\n");
        // The press on the first line never ran: nothing was saved.
        EXPECT_FALSE(std::filesystem::exists(save_file_in(run.data_dir())));
    }
}

TEST(ScriptErrors, QuotesCommentsAndLineEndsAreReadAsWritten) {
    test::FixtureRun run;
    const auto result = run.run(
        "   \t\r\n"
        "press MenuWindow.Open\n"
        "expect text.Menu/Title == \"Menu \\\"one\\\"\"# comment right after a word\r\n"
        "expect save.Nothing == \"\"\n"
        "expect text.Counter == \"0\" # \"a quote in a comment\n"
        "save-set Note string \"a # is no comment in quotes\"\n"
        "expect save.Note == \"a # is no comment in quotes\"\n"
        "save-set Path string C:\\games\\\n"
        "expect save.Path == \"C:\\\\games\\\\\"\n"
        "expect save.Path == C:\\games\\\n");
    EXPECT_EQ(result.status, 0) << result.err;
}

TEST(ScriptErrors, AScriptThatCannotBeReadOrASceneTheBuildLacksIsAUsageError) {
    test::FixtureRun run;
    const auto missing = test::run_cli(
        {"--headless", "--script", (run.folder / "none.txt").string(), "--data-dir", run.data_dir()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, HasSubstr("cannot read the script"));

    const auto no_scene = run.run("wait 1\n", {"--scene", "Game"});
    EXPECT_EQ(no_scene.status, 2);
    // The pattern must match the whole text and admits no line break before the last one, so the
    // error has to be a single line.
    EXPECT_THAT(no_scene.err, MatchesRegex("gillbound: [^\n]*this build has no scene \"Game\"\n"));
    // A game that never started writes nothing over what is on disk.
    EXPECT_FALSE(std::filesystem::exists(save_file_in(run.data_dir())));
}

}  // namespace
}  // namespace gb
