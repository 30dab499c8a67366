/*
 * Plays short scripts through the whole command line without a window and checks exit status,
 * printed output and the save left behind. Most runs use the fixture scene through FixtureRun,
 * which writes the script to a temporary folder and keeps the data folder beside it, so a later
 * command can read what the game stored. The statuses tell outcomes apart: 0 when the script held,
 * 1 for a failed check or a logged error, 2 for a line that cannot be carried out.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/fixture_scene.h"
#include "tests/support/files.h"

namespace gb {
namespace {

using test::FixtureRun;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

TEST(HeadlessScript, PlaysTheSceneThroughTheRealInputPathAndChecksWhatAPlayerWouldSee) {
    FixtureRun run;
    const std::string dump_file = (run.folder / "snapshot.json").string();
    // The counter reaches 2 by two routes: the press by handler name adds one, and the tap at 300
    // 1200, the centre of Plus, adds the other. The 2 after BTN_Late is how long to keep trying,
    // needed because that button is activated one second after the start. The dump path is spliced
    // in between quotes, so a space in it would not split the argument.
    const auto result = run.run(R"(# a comment line, then a blank one

expect scene == Title
expect text.Counter == 0
press FixtureLogic.BTN_Plus          # through the pointer path
tap 300 1200
expect text.Counter == 2
expect text.Counter > 1.5            # numbers compare as numbers
expect save.KeyCount_0 == 2
expect se.count.E01_CLICK == 2
expect se.last == E01_CLICK
expect window.MenuWindow == 0
press MenuWindow.Open
expect window.MenuWindow == 1
expect text.Menu/Title == "Menu \"one\""
expect text.Title contains one
expect visible.Menu == 1
press MenuWindow.Close
expect visible.Menu == 0
expect pos.Plus.x == 300
expect pos.Plus.y == 1200
press FixtureLogic.BTN_Late 2        # appears after a second
expect save.lateTapped == true
until text.Luck != "" 1
save-set KeyGold_0 int 250
expect save.KeyGold_0 >= 250
expect save.Absent == ""
expect time.scale == 1
expect bgm == ""
press FixtureLogic.BTN_Music
expect bgm == E02_PM_MAP
key Space 0.1
expect text.KeysLabel == "space 1"
dump ")" + dump_file + "\"\n");
    ASSERT_EQ(result.status, 0) << result.err;
    // The pattern must match the whole output: a dump sent to a file leaves nothing but the seed
    // line here.
    EXPECT_THAT(result.out, MatchesRegex("seed 7\n"));

    const auto dump = nlohmann::json::parse(test::read_file_bytes(run.folder / "snapshot.json"));
    EXPECT_EQ(dump["scene"], "Title");
    EXPECT_EQ(dump["seed"], 7);
    // Two inner lists that each start with a string become a JSON object; the plain strings
    // compared with "sounds" below become an array.
    EXPECT_EQ(dump["save"]["KeyGold_0"], (nlohmann::json{{"kind", "int"}, {"value", 250}}));
    EXPECT_EQ(dump["save"]["KeyCount_0"]["value"], 2);
    EXPECT_TRUE(dump["player"].is_null());
    // The menu was opened and closed again, so no window is left to list.
    EXPECT_EQ(dump["windows"], nlohmann::json::array());
    EXPECT_EQ(dump["sounds"], (nlohmann::json{"E01_CLICK", "E01_CLICK"}));
    // dump() without an indent prints compact JSON with sorted keys, which is why the expected
    // text has no spaces and "path" precedes "text".
    EXPECT_THAT(dump["texts"].dump(), HasSubstr(R"({"path":"Canvas/Counter","text":"2"})"));
    EXPECT_THAT(dump["buttons"].dump(),
                HasSubstr(R"({"handler":"FixtureLogic.BTN_Locked","interactable":false,)"
                          R"("path":"Canvas/Locked"})"));
    // Waiting for the late button alone takes the clock to about a second, and the later steps
    // carry it past.
    EXPECT_GT(dump["time"].get<double>(), 1.0);
}

TEST(HeadlessScript, TheStickIsHeldAtItsDeflectionForTheGivenTime) {
    FixtureRun run;
    // Half a second gives 25 frames, so a frame is 0.02 s and the second hold adds one, making 26;
    // the scene does not reset its count between holds. The direction 1 1 is cut to length 1, so
    // each axis is 0.7071, shown as 71.
    const auto result = run.run(
        "stick 0.6 -0.8 0.5\n"
        "expect text.StickLabel == \"60 -80 x25\"\n"
        "stick 1 1 0.02\n"
        "expect text.StickLabel == \"71 71 x26\"\n");  // held along the diagonal, at most 1 long
    EXPECT_EQ(result.status, 0) << result.err;
}

}  // namespace
}  // namespace gb

namespace gb {
namespace {

TEST(HeadlessScript, AFailedCheckExitsOneNamingTheLineAndTheValueFound) {
    struct Case {
        std::string script;
        std::string message;  // after "gillbound: <file>:"
    };
    // A trailing number is the time to keep trying, and the message repeats the line without its
    // comment. Comparing "0" > "zero" fails because ordering needs numbers on both sides. The two
    // Twin buttons are refused instead of one being picked.
    const Case cases[] = {
        {"wait 0.1\nexpect text.Counter == 5\nexpect scene == Title\n",
         "2: expect text.Counter == 5: failed: text.Counter is \"0\""},
        {"expect text.Counter > zero\n", "1: expect text.Counter > zero: failed: text.Counter is \"0\""},
        {"until save.KeyCount_0 == 1 0.5  # nobody presses\n",
         "1: until save.KeyCount_0 == 1 0.5: failed: not met within 0.5 s: save.KeyCount_0 is \"\""},
        {"press FixtureLogic.BTN_Locked\n",
         "1: press FixtureLogic.BTN_Locked: failed: the button \"Canvas/Locked\" is not interactable"},
        {"press FixtureLogic.BTN_Hidden\n",
         "1: press FixtureLogic.BTN_Hidden: failed: the button \"Canvas/Hidden\" is covered by "
         "\"Canvas/Cover\""},
        {"press FixtureLogic.BTN_Late\n",
         "1: press FixtureLogic.BTN_Late: failed: no visible button is bound to "
         "FixtureLogic.BTN_Late"},
        {"press FixtureLogic.BTN_Twin\n",
         "1: press FixtureLogic.BTN_Twin: failed: 2 buttons bound to "
         "FixtureLogic.BTN_Twin can be pressed; press needs exactly one"},
        {"press-text Twin\n",
         "1: press-text Twin: failed: 2 buttons reading \"Twin\" can be pressed; press-text needs exactly "
         "one"},
        {"press-text Locked\n",
         "1: press-text Locked: failed: the button \"Canvas/Locked\" is not interactable"},
        {"press-text 0 0.1  # the counter's text is a label, not a caption\n",
         "1: press-text 0 0.1: failed: no visible button reads \"0\""},
        {"press Nobody.Home 0.1\n",
         "1: press Nobody.Home 0.1: failed: no visible button is bound to Nobody.Home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        test::FixtureRun run;
        const auto result = run.run(c.script);
        EXPECT_EQ(result.status, 1);
        // Equality on the whole error output also shows that the run stops at the first failure,
        // since a later line would have added text.
        EXPECT_EQ(result.err, "gillbound: " + (run.folder / "play.txt").string() + ":" + c.message + "\n");
    }
}

TEST(HeadlessScript, TheSameScriptAndSeedGiveTheSameSnapshotByteForByte) {
    const std::string script =
        "press FixtureLogic.BTN_Plus\nwait 1.3\npress MenuWindow.Open\nkey Space\nstick 0.3 0.4 0.2\ndump\n";
    test::FixtureRun first, second, other_seed;
    const auto a = first.run(script);
    const auto b = second.run(script);
    // The extra arguments come after the helper's own "--seed 7", so the later seed is the one
    // that takes effect.
    const auto c = other_seed.run(script, {"--seed", "8"});
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_THAT(a.out, ::testing::StartsWith("seed 7\n{"));
    // The seed reaches the game: the label of random draws differs, so the check above can fail.
    const auto luck = [](const std::string& out) {
        // Skips the seed line, which differs between the runs anyway, and compares the labels
        // alone; otherwise the inequality would hold even if the seed never reached the game.
        return nlohmann::json::parse(out.substr(out.find('{')))["texts"].dump();
    };
    EXPECT_NE(luck(a.out), luck(c.out));
}

TEST(HeadlessScript, QuittingSavesWhatTheGameWroteUpToItsTeardown) {
    test::FixtureRun run;
    // The handler only sets the value in memory, so finding 2 on disk depends on the save made at
    // quit.
    ASSERT_EQ(run.run("press FixtureLogic.BTN_Plus\npress FixtureLogic.BTN_Plus\n").status, 0);
    // Read back by a new process's view of the disk, not the session's memory.
    EXPECT_EQ(test::run_cli({"save", "get", "KeyCount_0", "--data-dir", run.data_dir()}).out, "2\n");
    EXPECT_EQ(test::run_cli({"save", "get", "lastWords", "--data-dir", run.data_dir()}).out, "bye\n");

    // A script error ends the game too, and still saves.
    test::FixtureRun broken;
    // The press comes before the line that cannot run, so its count of 1 has to survive the early
    // end.
    ASSERT_EQ(broken.run("press FixtureLogic.BTN_Plus\nscreenshot shot.png\n").status, 2);
    EXPECT_EQ(test::run_cli({"save", "get", "KeyCount_0", "--data-dir", broken.data_dir()}).out, "1\n");
}

TEST(HeadlessScript, WhatCannotBeCarriedOutIsAScriptErrorOnOneLine) {
    test::FixtureRun run;
    // The third line would fail with status 1 if it ran; status 2 and the ":2:" in the message
    // show that the script stopped before it.
    const auto shot = run.run("wait 0.1\nscreenshot shot.png\nexpect scene == Nowhere\n");
    EXPECT_EQ(shot.status, 2);
    EXPECT_THAT(shot.err,
                MatchesRegex("gillbound: [^\n]*play.txt:2: screenshots need the SDL renderer[^\n]*\n"));

    // The parent folders do not exist, and dump reports that instead of creating them.
    const auto dump = run.run("dump " + (run.folder / "no" / "such" / "dir.json").string() + "\n");
    EXPECT_EQ(dump.status, 2);
    EXPECT_THAT(dump.err, MatchesRegex("gillbound: [^\n]*play.txt:1: cannot write [^\n]*\n"));
}

// A scene whose logic asks for a delayed call by a misspelt name as it starts.
class Misspelt : public Component {
public:
    Misspelt() : Component("Misspelt") {
        bind_method("ShowLate", [] {});
    }
    // Methods are looked up by string when the game runs, so the swapped letters compile and show
    // up only as a logged error.
    void Start() override { Invoke("ShowLaet", 0.5f); }
};

TEST(HeadlessScript, ARunThatLoggedAnErrorExitsOneThoughItsScriptHeld) {
    FixtureRun run;
    std::ostringstream out, err;
    // FixtureRun::run would register the fixture scene, so this test builds its own platform and
    // borrows only the folder and script helpers.
    app::GamePlatform platform{
        [](Engine& e) {
            e.register_scene("Title", [](Engine& s) { s.create_object("Logic").add_component<Misspelt>(); });
        },
        {},
        {}};
    const int status =
        app::run({"--headless", "--script", run.write_script("wait 1\nexpect scene == Title\n").string(),
                  "--data-dir", run.data_dir()},
                 out, err, platform);
    EXPECT_EQ(status, 1);
    EXPECT_THAT(
        err.str(),
        HasSubstr("gillbound: error: Invoke names Misspelt.ShowLaet on Logic, which has no such method\n"));
    EXPECT_THAT(err.str(), HasSubstr("gillbound: 1 error logged; exit 1\n"));
}

}  // namespace
}  // namespace gb
