#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <string>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// The built program, headless, on the data folder; its exit status.
int run_game(const test::TempFolder& folder, const char* script) {
    test::end_story(folder / "data");
    const std::string command = std::string(GB_GILLBOUND_EXE) +
                                " --headless --scene Game --seed 2 --script '" + (folder / script).string() +
                                "' --data-dir '" + (folder / "data").string() + "' > /dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string stored(const test::TempFolder& folder, const std::string& key) {
    return test::run_cli({"save", "get", key, "--data-dir", (folder / "data").string()}).out;
}

// A new save with the shell knife. The session hands the rod to the built-in angler for one
// fish (it plays through the stick and the buttons, as a person would), then closes the first
// catch's window itself and quits; the fish book and the bag are on disk.
TEST(FishingScript, TheBuiltProgramLandsAFishAndKeepsItInTheFishBookAndItsMaterialsInTheBag) {
    test::TempFolder folder;
    test::write_file_bytes(folder / "equip.txt",
                           "save-set EpicNife_0 int 1\n"
                           "save-set KeyItemNumKNIFE1_0 int 1\n");
    test::write_file_bytes(folder / "fish.txt",
                           "autoplay fish --catches 1\n"
                           "expect fish.landed == 1\n"
                           "until window.NewFishWindow == 1 5       # the float is back: a first catch\n"
                           "expect se.count.E17_NEW_GET == 1\n"
                           "expect bag.0.num == 0                   # its materials wait for the window\n"
                           "press NewFishWindow.Close\n"
                           "wait 1\n"
                           "expect bag.0.num > 0\n");
    ASSERT_EQ(run_game(folder, "equip.txt"), 0);
    ASSERT_EQ(run_game(folder, "fish.txt"), 0);

    // The first island holds kinds 0 and 1; exactly one was caught, once.
    const std::string caught0 = stored(folder, "KeyFishGetCnt0_0");
    const std::string caught1 = stored(folder, "KeyFishGetCnt1_0");
    ASSERT_TRUE((caught0 == "1\n") != (caught1 == "1\n")) << caught0 << caught1;
    const std::string kind = caught0 == "1\n" ? "0" : "1";
    EXPECT_GT(std::stof(stored(folder, "KeyFishSizeMAX" + kind + "_0")), 0.0f);
    EXPECT_GE(std::stoi(stored(folder, "KeyBugMatNum0_0")), 1);
    EXPECT_EQ(stored(folder, "KeyBugMatFish0_0"), kind + "\n");
    // Its rank-D materials: MAT_N001_1_D, MAT_N001_2_D (0, 1) or MAT_N002_1_D, MAT_N002_2_D (2, 3).
    const int mat = std::stoi(stored(folder, "KeyBugMatType0_0"));
    EXPECT_EQ(mat / 2, std::stoi(kind));
}

}  // namespace
}  // namespace gb
