// The built program on a copied content folder with one file damaged: a file a scene needs
// stops the headless run with exit 2 and one line naming it; a sound plays as silence.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/resources/resources.h"
#include "platform/sdl/sound_clips.h"
#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// Each instance works on its own copy, so the damage never reaches the content folder that other
// tests share. The temporary folder is a member, so it exists before the constructor body fills
// it.
struct DamagedRun {
    // Copies the content and cuts `file` to its first half.
    explicit DamagedRun(const std::string& file) {
        std::filesystem::copy(GB_CONTENT_DIR, content(), std::filesystem::copy_options::recursive);
        const std::string bytes = test::read_file_bytes(content() / file);
        test::write_file_bytes(content() / file, bytes.substr(0, bytes.size() / 2));
    }
    std::filesystem::path content() const { return folder / "content"; }
    std::string data() const { return (folder / "data").string(); }

    // The built program, headless, on the damaged content; what it wrote on standard error.
    int play(const std::string& scene, const std::string& script, std::string& err) const {
        test::write_file_bytes(folder / "play.txt", script);
        // The paths stand in single quotes so the shell keeps a path with spaces in one piece.
        // Standard output is dropped and standard error goes to a file, which is read back once
        // the program has ended.
        const std::string command = std::string(GB_GILLBOUND_EXE) + " --headless --seed 2 --lang en --scene " + scene +
                                    " --script '" + (folder / "play.txt").string() + "' --content '" +
                                    content().string() + "' --data-dir '" + data() + "' > /dev/null 2> '" +
                                    (folder / "err.txt").string() + "'";
        // system() returns a wait status, not the exit code, so it has to be unpacked. A program
        // ended by a signal gives -1, which cannot pass for the expected 2.
        const int status = std::system(command.c_str());
        err = test::read_file_bytes(folder / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    test::TempFolder folder;
};

TEST(UnusableContent, ADamagedMapStopsTheHeadlessRunWithExitTwoAndItsLineAndLosesNothing) {
    DamagedRun run("maps/FIRSTISLAND.tmj");
    // The gold is stored before the failing run and read back after it, which shows that stopping
    // on the bad map leaves the save as it was.
    ASSERT_EQ(test::run_cli({"save", "set", "KeyGold_0", "int", "777", "--data-dir", run.data()}).status, 0);
    std::string err;
    EXPECT_EQ(run.play("Game", "wait 1\nexpect scene == Game\n", err), 2);
    const std::string line = "gillbound: " + (run.content() / "maps" / "FIRSTISLAND.tmj").string() +
                             ": is not valid JSON (cut short or damaged)\n";
    // Only the end of the output is compared, so other log lines may come first, but the message
    // about the map must be the last thing written.
    EXPECT_THAT(err, EndsWith(line));
    EXPECT_EQ(test::run_cli({"save", "get", "KeyGold_0", "--data-dir", run.data()}).out, "777\n");
}

TEST(UnusableContent, ADamagedSpriteSheetStopsTheRunWhenTheFrameIsDrawn) {
    DamagedRun run("sprites/title/loading.sprites");
    std::string err;
    EXPECT_EQ(run.play("Title", "wait 0.1\nscreenshot " + (run.folder / "shot.png").string() + "\nwait 0.1\n", err),
              2);
    EXPECT_THAT(err, HasSubstr("title/loading.sprites"));
    // Searching from the back picks the last message of the program itself, so a mention of the
    // sheet in some earlier log line is not enough.
    EXPECT_THAT(err.substr(err.rfind("gillbound: ")), HasSubstr("loading.sprites:"));
}

TEST(UnusableContent, ASoundThatCannotBeReadIsOnlyWarnedAboutAndPlaysAsSilence) {
    DamagedRun run("audio/se/E01_CLICK.json");
    // The capture starts before the clips are opened, so the warning is counted whether it comes
    // on opening or on the first lookup.
    test::LogCapture log;
    Resources resources;
    resources.set_content_dir(run.content());
    sdl::SoundClips clips;
    clips.open(resources);
    EXPECT_TRUE(clips.samples("E01_CLICK").empty());
    // An undamaged sound still has samples, so the silence above comes from the cut file and not
    // from clips that failed to load altogether.
    EXPECT_FALSE(clips.samples("E02_BACK").empty());
    EXPECT_FALSE(resources.unusable().has_value());
    bool warned = false;
    for (const std::string& l : log.lines())
        warned = warned || l.find("E01_CLICK") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace gb
