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
    const std::string command = std::string(GB_GILLBOUND_EXE) +
                                " --headless --scene Game --seed 2 --script '" + (folder / script).string() +
                                "' --data-dir '" + (folder / "data").string() + "' > /dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string stored(const test::TempFolder& folder, const std::string& key) {
    return test::run_cli({"save", "get", key, "--data-dir", (folder / "data").string()}).out;
}

// A new save with the shell knife and one big horned shrimp, the bait that lands any fish of
// the first island as it bites. The session walks into the shore's fishing area below the
// start, tries four spots of the bay in turn (Space casts and reels in; it is ignored while the
// new-fish window covers the button), closes the first catch's window and quits; the fish book
// and the bag are on disk. The run is exact for its seed: the fish comes to one of the spots.
TEST(FishingScript, TheBuiltProgramLandsAFishAndKeepsItInTheFishBookAndItsMaterialsInTheBag) {
    test::TempFolder folder;
    test::write_file_bytes(folder / "equip.txt",
                           "save-set EpicNife_0 int 1\n"
                           "save-set KeyItemNumKNIFE1_0 int 1\n"
                           "save-set EpicFood_0 int 5\n"
                           "save-set KeyItemNumFISHFOOD5_0 int 1\n");
    std::string fish =
        "wait 3.6                                # the loading cover lifts\n"
        "key Down 0.8                            # down the beach into the shore's area\n"
        "until visible.FishShadow_MAIN/0 == 1 10\n"
        "wait 6                                  # it has faded in\n"
        "press GameUiController.BTN_MV_FishMode 5\n"
        "wait 0.7\n"
        "stick -0.466 -0.885 0.74                # the marker to the first spot\n";
    for (const char* move :
         {"", "key Left 0.7\nkey Up 0.2\n", "key Right 0.2\nkey Down 0.6\n", "key Right 0.1\nkey Up 0.2\n"}) {
        fish += std::string(move) + "key Space\nwait 5\nkey Space\nwait 1.5\n";
    }
    fish +=
        "expect fish.landed == 1\n"
        "expect se.count.E15_FISHING_HIT == 1\n"
        "until window.NewFishWindow == 1 5       # the float is back: a first catch\n"
        "expect se.count.E17_NEW_GET == 1\n"
        "press NewFishWindow.Close\n"
        "wait 1\n";
    test::write_file_bytes(folder / "fish.txt", fish);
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
    EXPECT_EQ(stored(folder, "KeyItemNumFISHFOOD5_0"), "0\n") << "the bite took the shrimp";
}

}  // namespace
}  // namespace gb
