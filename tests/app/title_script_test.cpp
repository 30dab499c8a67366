/*
 * Writes small scripts into a temporary folder, runs the built game on them through the shell and
 * judges each run by its exit status, dump file or error text. Every run gets a data folder of its
 * own that holds no save yet, because the scripts wait for the character maker that a first start
 * opens. The later tests put kMakerClosed in front of their own steps to get past it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// The built program plays the real title scene from a first start, headless.
int play_title(const test::TempFolder& folder, const std::string& data, const std::string& dump) {
    // The script is written anew for each run because its last line names that run's dump file.
    test::write_file_bytes(folder / "title.txt",
                           "expect scene == Title\n"
                           "until window.CharMakeWindow == 1 5   # a first start opens the character maker\n"
                           "press CharMakeWindow.BTN_Complete 5\n"
                           "until window.CharMakeWindow == 0 5\n"
                           "expect se.count.E01_CLICK >= 1\n"
                           "dump " +
                               (folder / dump).string() + "\n");
    // The fixed seed makes two runs comparable, and the single quotes keep a path with spaces as
    // one argument. Standard error is left alone, so a failing step shows in the test log.
    const std::string command = std::string(GB_GILLBOUND_EXE) + " --headless --seed 11 --lang en --script '" +
                                (folder / "title.txt").string() + "' --data-dir '" +
                                (folder / data).string() + "' > /dev/null";
    const int status = std::system(command.c_str());
    // system() returns a wait status, not an exit code. Anything but a normal exit becomes -1,
    // which equals no real exit code, as those run from 0 to 255.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TitleScript, TheBuiltProgramPlaysAFirstStartSavesItAtQuitAndRepeatsItExactly) {
    test::TempFolder folder;
    // Both runs must succeed before their files are read, hence ASSERT. Separate data folders make
    // the second run a first start too, instead of one resuming the first run's save.
    ASSERT_EQ(play_title(folder, "first", "first.json"), 0);
    ASSERT_EQ(play_title(folder, "second", "second.json"), 0);
    EXPECT_EQ(test::read_file_bytes(folder / "first.json"), test::read_file_bytes(folder / "second.json"));
    // What the first start wrote reached the disk when the game quit.
    EXPECT_EQ(test::run_cli({"save", "get", "KeyGold_0", "--data-dir", (folder / "first").string()}).out,
              "200\n");
}

struct Played {
    int status = -1;
    std::string err;
};

// The built program plays `script` on the title from a first start, in `lang`.
Played play_on_title(const std::string& lang, const std::string& script) {
    test::TempFolder folder;
    test::write_file_bytes(folder / "play.txt", script);
    const std::string command = std::string(GB_GILLBOUND_EXE) + " --headless --seed 11 --lang " + lang +
                                " --script '" + (folder / "play.txt").string() + "' --data-dir '" +
                                (folder / "data").string() + "' > /dev/null 2> '" +
                                (folder / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    // The error text is read into the result while the local folder still exists; it goes out of
    // scope on return.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::read_file_bytes(folder / "err.txt")};
}

// A first start opens the character maker; once it is closed the title's own buttons are free.
const std::string kMakerClosed =
    "until window.CharMakeWindow == 1 5\npress-text OK 5\nuntil window.CharMakeWindow == 0 5\n";

TEST(TitleScript, ButtonsArePressedByTheirCaptionInTheCurrentLanguage) {
    struct Case {
        std::string lang, settings, close, hero;
    };
    const Case cases[] = {{"en", "Settings", "Close", "Hero"}, {"ja", "設定", "とじる", "キャラクター"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        const std::string script = kMakerClosed +                               //
                                   "press-text " + c.settings + " 5\n" +        //
                                   "until window.TitleConfigWindow == 1 5\n" +  //
                                   "press-text " + c.close + " 5\n" +           //
                                   "until window.TitleConfigWindow == 0 5\n" +  //
                                   "press-text " + c.hero + " 5\n" +            //
                                   "until window.CharMakeWindow == 1 5\n";
        // Status 0 means each step held in turn. The closing wait for CharMakeWindow shows that
        // the hero caption reached its button, since kMakerClosed had left that window closed.
        const Played played = play_on_title(c.lang, script);
        EXPECT_EQ(played.status, 0) << played.err;
    }
}

TEST(TitleScript, PressTextFailsNamingTheLineWhenTheCaptionCannotBePressed) {
    struct Case {
        std::string lang, line, message;
    };
    // The first two captions match no visible button within their wait. The third is found, but
    // the settings window opened beforehand lies over its button.
    const Case cases[] = {
        // Captions are read in the current language only.
        {"ja", "press-text Settings 1", "no visible button reads \"Settings\""},
        {"en", "press-text \"Tap to Start!\" 1", "no visible button reads \"Tap to Start!\""},
        {"en", "press-text Hero",
         "the button \"TitleCanvas/SkinBtn\" is covered by \"WindowCanvas/TitleConfigWindow/ConfTab\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Played played =
            play_on_title(c.lang, kMakerClosed + "press TitleConfigWindow.Open 5\nwait 1\n" + c.line + "\n");
        EXPECT_EQ(played.status, 1);
        EXPECT_THAT(played.err, ::testing::EndsWith(":6: " + c.line + ": failed: " + c.message + "\n"));
    }
}

}  // namespace
}  // namespace gb
