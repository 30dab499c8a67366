/*
 * Plays the real game scene with three scripts over one data folder: the first fills the store,
 * the second works the menu, and the third starts again and reads what was kept. Each run loads
 * what the one before it saved, so their order is part of the test. A fourth script checks that an
 * unknown item name is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// A script opens the menu from the field's tab, equips a rod it holds, discards part of a
// stack and reads the windows, the held items and the store back; the next start keeps them.
TEST(MenuScript, EquipsAndDiscardsThroughTheMenuAndReadsWhatIsHeld) {
    test::TempFolder folder;
    // Two stacks of the same type, 7 in slot 0 and 5 in slot 1, make the 12 that the menu script
    // expects to own. Rod index 3 is read back as R04_HORN, so the stored index is one below the
    // number in the name.
    test::write_file_bytes(folder / "store.txt",
                           "save-set KeyItemNumROD3_0 int 1\n"
                           "save-set KeyItemNumFISHFOOD0_0 int 6\n"
                           "save-set KeyBugMatNum0_0 int 7\n"
                           "save-set KeyBugMatType0_0 int 10\n"
                           "save-set KeyBugMatNum1_0 int 5\n"
                           "save-set KeyBugMatType1_0 int 10\n");
    // A number after a press is how long to wait for the button, which covers windows that are
    // still opening. The discard takes one piece from slot 1, so the total drops from 12 to 11.
    // The last line waits for the menu to finish closing before the script ends.
    test::write_file_bytes(folder / "menu.txt",
                           "expect owned.R04_HORN == 1\n"
                           "expect owned.R05_IRON == 0\n"
                           "expect owned.F01_HIMOMUSI == 6\n"
                           "expect owned.MAT_N007_1_C == 12\n"
                           "expect window.MainRadyWindow == 0\n"
                           "press MainRadyWindow.BTN_Rady_Open 5\n"
                           "expect window.MainRadyWindow == 1\n"
                           "press MainRadyWindow.BTN_PanelOpen(3) 2\n"
                           "press MainLodListWindow.BTN_EpiqNife(3) 2\n"
                           "expect save.EpicRod_0 == 3\n"
                           "press MainRadyWindow.BTN_Close\n"
                           "press MainRadyWindow.BTN_PanelOpen(2) 2\n"
                           "press MainItemListWindow.BTN_MatSelect(1) 2\n"
                           "expect window.TrashWindow == 1\n"
                           "press MainItemListWindow.BTN_TrashRight\n"
                           "press MainItemListWindow.BTN_Trash\n"
                           "expect window.TrashCheckWindow == 1\n"
                           "press MainItemListWindow.BTN_TrashTrue\n"
                           "expect owned.MAT_N007_1_C == 11\n"
                           "press TrashWindow.Close\n"
                           "press MainRadyWindow.BTN_Close\n"
                           "press MainRadyWindow.BTN_Close\n"
                           "until window.MainRadyWindow == 0 2\n");
    // Slot 1 held 5 and lost one, so 4 here shows which stack was cut, something the total of 11
    // cannot tell.
    test::write_file_bytes(folder / "again.txt",
                           "expect bag.1.num == 4\n"
                           "expect owned.R04_HORN == 1\n"
                           "dump " +
                               (folder / "state.json").string() + "\n");
    test::write_file_bytes(folder / "unknown.txt", "expect owned.R13_NOROD == 0\n");
    // Must come before the first run, since the game reads this progress from the same data
    // folder.
    test::end_story(folder / "data");
    const auto run = [&](const char* script) {
        return test::run_cli({"--headless", "--scene", "Game", "--seed", "3", "--script",
                              (folder / script).string(), "--data-dir", (folder / "data").string(),
                              "--content", GB_CONTENT_DIR});
    };
    // "menu.txt" needs the items from "store.txt", and "again.txt" needs the changes made by
    // "menu.txt"; EXPECT lets the later scripts run after a failure, so read the first message
    // first.
    for (const char* script : {"store.txt", "menu.txt", "again.txt"}) {
        const auto result = run(script);
        EXPECT_EQ(result.status, 0) << script << ": " << result.err;
    }
    // A plain text search: it relies on the dump being indented, with a space after the colon.
    EXPECT_NE(test::read_file_bytes(folder / "state.json").find("\"rod\": 3"), std::string::npos);
    const auto refused = run("unknown.txt");
    EXPECT_NE(refused.status, 0);
    // The name must be rejected as a query; answering 0 for it would let a misspelt item pass a
    // check.
    EXPECT_NE(refused.err.find("unknown query"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace gb
