#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <string>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// The built program, headless, starts a scene with "KeyIMGQ" stored (or not), checks the
// render scale it draws at and writes a screenshot of the scene.
struct QualityRun {
    const char* stored;  // nullptr: never chosen
    const char* scene;
    const char* scale;
};

int run_with_quality(const test::TempFolder& folder, const QualityRun& run, const std::string& name) {
    const std::string data = (folder / ("data-" + name)).string();
    if (run.stored) {
        EXPECT_EQ(test::run_cli({"save", "set", "KeyIMGQ", "int", run.stored, "--data-dir", data}).status, 0);
    }
    test::write_file_bytes(folder / (name + ".txt"), "wait 3\nexpect render.scale == " + std::string(run.scale) +
                                                         "\nscreenshot " + (folder / (name + ".png")).string() +
                                                         "\n");
    const std::string command = std::string(GB_GILLBOUND_EXE) + " --headless --seed 3 --lang en --scene " +
                                run.scene + " --script '" + (folder / (name + ".txt")).string() +
                                "' --data-dir '" + data + "' > /dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ImageQuality, TheStoredSettingSetsTheDrawnResolutionFromTheStartOfEveryScene) {
    test::TempFolder folder;
    const QualityRun runs[] = {
        {"0", "Title", "0.75"}, {"1", "Title", "0.85"}, {"2", "Title", "1"},
        {nullptr, "Title", "0.85"},  // Middle until the player chooses
        {"0", "Game", "0.75"},       {"2", "Game", "1"},
        {"7", "Title", "0.85"},      // a value out of range reads as the default
    };
    for (size_t i = 0; i < std::size(runs); ++i)
        EXPECT_EQ(run_with_quality(folder, runs[i], std::to_string(i)), 0)
            << "KeyIMGQ " << (runs[i].stored ? runs[i].stored : "absent") << " in " << runs[i].scene;

    // Low, Middle and High draw the same title into different frames of the same output size.
    const std::string low = test::read_file_bytes(folder / "0.png");
    const std::string middle = test::read_file_bytes(folder / "1.png");
    const std::string high = test::read_file_bytes(folder / "2.png");
    ASSERT_FALSE(low.empty());
    EXPECT_NE(low, middle);
    EXPECT_NE(middle, high);
    EXPECT_NE(low, high);
    EXPECT_EQ(middle, test::read_file_bytes(folder / "3.png"));
}

}  // namespace
}  // namespace gb
