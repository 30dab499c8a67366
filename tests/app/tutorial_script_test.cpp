/*
 * Builds one long script in memory that walks through seven tutorial windows in turn, then plays
 * it once in a headless run on a save whose story is over. The run's exit status stands for all
 * the checks in the script, so the error output is printed when it is not 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// A script opens each tutorial from the menu's tutorial panel, reads it open with window.NAME,
// taps through its pages and reads it closed.
TEST(TutorialScript, OpensEachTutorialFromTheMenuAndTapsThroughItsPages) {
    struct Case {
        const char* window;
        int pages;
    };
    std::string script =
        "press MainRadyWindow.BTN_Rady_Open 5\n"
        "wait 1\n"
        "press MainRadyWindow.BTN_PanelOpen(7) 2\n"
        "wait 0.5\n";
    for (const Case& c : {Case{"MainFishingTutorialWindow", 4}, Case{"MainInfoTutorialWindow", 3},
                          Case{"MainMatTutorialWindow", 6}, Case{"MainGoldTutorialWindow", 1},
                          Case{"MainFoodTutorialWindow", 2}, Case{"MainCmTutorialWindow", 2},
                          Case{"MainShipTutorialWindow", 4}}) {
        const std::string name = c.window;
        script +=
            "expect window." + name + " == 0\npress " + name + ".Open 2\nexpect window." + name + " == 1\n";
        // Opening a window already shows its first page, so only pages - 1 taps leave it open:
        // with 4 pages, three taps here and a fourth below that closes it. A one-page tutorial
        // skips this loop and closes on its first tap.
        for (int page = 1; page < c.pages; ++page)
            script += "press " + name + ".BTN_Next\nwait 0.3\nexpect window." + name + " == 1\n";
        script += "press " + name + ".BTN_Next\nexpect window." + name + " == 0\n";
    }
    test::TempFolder folder;
    test::end_story(folder / "data");
    test::write_file_bytes(folder / "tutorials.txt", script);
    const auto result = test::run_cli({"--headless", "--scene", "Game", "--seed", "3", "--script",
                                       (folder / "tutorials.txt").string(), "--data-dir",
                                       (folder / "data").string(), "--content", GB_CONTENT_DIR});
    EXPECT_EQ(result.status, 0) << result.err;
}

}  // namespace
}  // namespace gb
