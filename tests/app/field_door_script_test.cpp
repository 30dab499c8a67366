/*
 * Walks the hero through a house and back by script, using his x position to tell where he is:
 * below 48 on the island, above 52 inside. Two sessions share one data folder, the first only
 * setting the gold that the second starts with.
 */
#include <gtest/gtest.h>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// A script walks the hero from his start through the door of house 1 (placed from x 52 in the
// world), opens the chest there once, and steps back out onto the first island by the mat.
TEST(FieldDoorScript, TheHeroWalksIntoHouseOneOpensItsChestOnceAndWalksBackOut) {
    test::TempFolder folder;
    test::end_story(folder / "data");
    test::write_file_bytes(folder / "gold.txt", "save-set KeyGold_0 int 1000\n");
    // Each stick line gives a direction and how long to hold it, and each walk starts where the
    // last one ended, so changing one duration shifts the steps after it. Waiting for
    // DispMoveImage to be hidden lets the move between places finish before the position is read.
    // The chest adds 100 to the 1000 gold once; the second check must leave 1100.
    test::write_file_bytes(folder / "house.txt",
                           "wait 4\n"
                           "expect player.x < 48\n"
                           "stick 0 1 1.0                   # up into the door\n"
                           "until visible.DispMoveImage == 0 8\n"
                           "expect player.x > 52\n"
                           "stick -1 0 1.2\n"
                           "stick 0 1 0.9                   # in front of the chest\n"
                           "press GameUiController.BTN_Check\n"
                           "wait 1.5\n"
                           "expect gold == 1100\n"
                           "press GameUiController.BTN_Check\n"
                           "wait 1.5\n"
                           "expect gold == 1100\n"
                           "stick 0 -1 0.6                  # round the table\n"
                           "stick 1 0 0.9                   # over to the mat\n"
                           "stick 0 -1 3                    # down onto the mat\n"
                           "until visible.DispMoveImage == 0 8\n"
                           "expect player.x < 48\n");
    // The gold has to be saved before the house session starts, since the scene loads it at its
    // start.
    for (const char* script : {"gold.txt", "house.txt"}) {
        const auto result = test::run_cli({"--headless", "--scene", "Game", "--seed", "3", "--script",
                                           (folder / script).string(), "--data-dir", (folder / "data").string(),
                                           "--content", GB_CONTENT_DIR});
        EXPECT_EQ(result.status, 0) << script << ": " << result.err;
    }
}

}  // namespace
}  // namespace gb
