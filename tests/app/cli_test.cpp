/*
 * Runs the command line with arguments that ask for information or are wrong, and checks what a
 * caller sees of it: the exit status, the output and the error text. Help and version end with
 * status 0 and print to the output. A bad command line ends with status 2, an empty output and one
 * line of error text. The bad ones sit in a table, so a new one needs only its arguments and a
 * piece of the message it should give.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/app/run_cli.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

using test::run_cli;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

TEST(Cli, HelpListsTheOptionsSubcommandsScriptCommandsQueriesAndKeys) {
    const auto result = run_cli({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    // Each entry is looked up as a substring on its own, so the help may be reordered or reworded
    // around them, but renaming an option, script command or query listed here means changing the
    // entry too.
    for (const char* line : {"gillbound save dump",
                             "gillbound save get KEY",
                             "gillbound save set KEY",
                             "gillbound save delete-all",
                             "--data-dir DIR",
                             "--version",
                             "--headless",
                             "--script FILE",
                             "--autoplay MODE",
                             "--seed N",
                             "--scene Title|Game",
                             "--lang ja|en",
                             "press HANDLER [TIMEOUT]",
                             "until QUERY OP VALUE [TIMEOUT]",
                             "save.KEY",
                             "scene",
                             "text.NAME",
                             "visible.NAME",
                             "pos.NAME.x, pos.NAME.y",
                             "window.NAME",
                             "owned.NAME",
                             "time.scale",
                             "se.last",
                             "se.count.NAME",
                             "bgm",
                             "Left Right Up Down W A S D Space Enter Escape F11 F12"}) {
        EXPECT_THAT(result.out, HasSubstr(line));
    }
    EXPECT_THAT(result.out, ::testing::Not(HasSubstr("comes with the front end")));
}

TEST(Cli, VersionPrintsTheProgramAndItsVersion) {
    const auto result = run_cli({"--version"});
    EXPECT_EQ(result.status, 0);
    // MatchesRegex must match the whole output, so a suffix after the third number or a second
    // line fails the test.
    EXPECT_THAT(result.out, MatchesRegex("gillbound [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST(Cli, ABadCommandLineIsAUsageErrorOnOneLine) {
    test::TempFolder folder;
    const std::string data = folder.path().string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The messages also fix which complaint wins: a wrong --scene value without --headless is
    // reported as such, while the well-formed "--seed 5" gets as far as the missing front end. The
    // 20-digit seed lies above the largest unsigned 64-bit number, about 1.8e19, so it covers
    // overflow as "-3" covers the sign.
    const Case cases[] = {
        {{}, "the windowed game needs the SDL front end"},
        {{"--seed", "5"}, "the windowed game needs the SDL front end"},
        {{"--headless"}, "--headless needs --script or --autoplay"},
        {{"--headless", "--seed", "-3", "--script", "x"}, "--seed takes a whole number"},
        {{"--headless", "--seed", "99999999999999999999", "--script", "x"}, "--seed takes a whole number"},
        {{"--headless", "--seed"}, "--seed needs a value"},
        {{"--headless", "--script", ""}, "--script needs a value"},
        {{"--scene", "Shop"}, "--scene takes Title|Game, not \"Shop\""},
        {{"--lang", "0"}, "--lang takes ja|en, not \"0\""},
        {{"--headless", "--bogus"}, "unknown option \"--bogus\""},
        {{"--headless", "stray"}, "unexpected argument \"stray\""},
        {{"--headless", "--script", "s.txt", "--autoplay", "fish"},
         "--script and --autoplay do not go together"},
        {{"--headless", "--autoplay", "battle", "--data-dir", data},
         "unknown autoplay mode \"battle\" (this build offers fish, goto, story)"},
        {{"--headless", "--autoplay", "story", "--to", "CP9", "--data-dir", data},
         "autoplay story: \"CP9\" is no chapter (CP1 to CP6, or a part of one: CP2_1, CP3_2, ...)"},
        {{"--headless", "--autoplay", "story", "--to", "CP7", "--data-dir", data}, "\"CP7\" is no chapter"},
        {{"--headless", "--autoplay", "story", "--to", "CP0", "--data-dir", data}, "\"CP0\" is no chapter"},
        {{"--headless", "--autoplay", "fish", "--catches", "0", "--data-dir", data},
         "autoplay fish: --catches takes a whole number from 1 to 1000000, not \"0\""},
        {{"bogus"}, "unknown subcommand \"bogus\""},
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"-x"}, "unknown option \"-x\""},
    };
    for (const Case& c : cases) {
        const auto result = run_cli(c.args);
        // The first case has no arguments, and back() on an empty vector is undefined, so it gets
        // a label of its own.
        const std::string shown = c.args.empty() ? "<no arguments>" : c.args.back();
        EXPECT_EQ(result.status, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        // The pattern spans the whole error text and bars a newline before the last character,
        // which is what holds the message to one line.
        EXPECT_THAT(result.err, MatchesRegex("gillbound: [^\n]+\n")) << shown;
        EXPECT_THAT(result.err, HasSubstr(c.message)) << shown;
    }
}

}  // namespace
}  // namespace gb
