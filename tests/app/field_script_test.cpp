/*
 * Checks that field scripts can press the field's buttons and read the game's state back through
 * queries, and that the dumped snapshot agrees with them. Tests that need particular saved values
 * write them in one session and read them in a second on the same data folder, because a running
 * scene does not pick them up. A session passes when its exit status is 0, and a query the game
 * does not know makes it fail.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// A script reaches the field's buttons by handler and reads the field's state back.
TEST(FieldScript, PressesTheFishingButtonAndReadsGoldIslandAndMode) {
    test::TempFolder folder;
    // The number after the first press is its timeout. The wait before the second press is needed
    // because the buttons' bars are still sliding after the change of mode.
    test::write_file_bytes(folder / "field.txt",
                           "save-set KeyGold_0 int 4321\n"
                           "save-set KeyStoryOldMap_0 int 2\n"
                           "save-set KeyFinEvCPNum_0 int 4  # from here on the story keeps the saved island\n"
                           "expect scene == Game\n"
                           "expect player.mode == MOVE\n"
                           "press GameUiController.BTN_MV_FishMode 5\n"
                           "expect player.mode == FISH\n"
                           "expect se.last == E08_FISH_MODE\n"
                           "wait 0.7                        # the bars finish their slides\n"
                           "press GameUiController.BTN_FS_MoveMode\n"
                           "expect player.mode == MOVE\n");
    // The values set by the script are read at the scene's next start.
    test::write_file_bytes(folder / "again.txt",
                           "expect gold == 4321\n"
                           "expect island == DADAN\n"
                           "expect text.GoldText == 4,321\n");
    for (const char* script : {"field.txt", "again.txt"}) {
        const auto result = test::run_cli({"--headless", "--scene", "Game", "--seed", "3", "--script",
                                           (folder / script).string(), "--data-dir",
                                           (folder / "data").string(), "--content", GB_CONTENT_DIR});
        EXPECT_EQ(result.status, 0) << script << ": " << result.err;
    }
}

// The hero's place reads back through the queries and the snapshot as it walks.
TEST(FieldScript, TheHerosPlaceAndEquipmentShowInQueriesAndTheSnapshot) {
    test::TempFolder folder;
    // The start is compared exactly, the end only by a bound: from y 34.5, holding the stick down
    // for 1 must carry the hero more than 2.5 to get below 32. The dump comes last, so the
    // snapshot holds the place he walked to.
    test::write_file_bytes(folder / "walk.txt",
                           "wait 4\n"
                           "expect player.x == 14.5\n"
                           "expect player.y == 34.5\n"
                           "stick 0 -1 1\n"
                           "expect player.y < 32\n"
                           "dump " +
                               (folder / "state.json").string() + "\n");
    test::end_story(folder / "data");
    const auto result = test::run_cli({"--headless", "--scene", "Game", "--seed", "3", "--script",
                                       (folder / "walk.txt").string(), "--data-dir",
                                       (folder / "data").string(), "--content", GB_CONTENT_DIR});
    // Stops here on failure, since a script that broke off early may not have written the snapshot
    // that is parsed next.
    ASSERT_EQ(result.status, 0) << result.err;
    const auto state = nlohmann::json::parse(test::read_file_bytes(folder / "state.json"));
    const auto& player = state.at("player");
    EXPECT_EQ(player.at("mode"), "MOVE");
    EXPECT_EQ(player.at("rod"), 0);
    // Knives count from 0, so -1 stands for none equipped.
    EXPECT_EQ(player.at("knife"), -1);
    EXPECT_LT(player.at("y").get<double>(), 32.0);
}

// The bag's slots and the fish book as the next start loads them; a kind or field the game
// does not have is refused before the script runs.
TEST(FieldScript, ReadsTheBagAndTheFishBook) {
    test::TempFolder folder;
    // Save keys count fish from 0 while the query names count from 1, so KeyFishGetCnt6_0 is read
    // back as N007_MAGUROIDER. The size 45.5 has an exact binary form, which lets the second
    // script compare it with ==.
    test::write_file_bytes(folder / "store.txt",
                           "save-set KeyBugMatNum0_0 int 7\n"
                           "save-set KeyBugMatType0_0 int 10\n"
                           "save-set KeyFishGetCnt6_0 int 2\n"
                           "save-set KeyFishSizeMAX6_0 float 45.5\n");
    // Besides the stored values this reads what was never set: an empty bag slot gives type NULL
    // and number 0, and a fish not yet caught gives size 0.
    test::write_file_bytes(folder / "read.txt",
                           "expect bag.0.type == MAT_N007_1_C\n"
                           "expect bag.0.num == 7\n"
                           "expect bag.1.type == NULL\n"
                           "expect bag.1.num == 0\n"
                           "expect fishbook.N007_MAGUROIDER.count == 2\n"
                           "expect fishbook.N007_MAGUROIDER.size == 45.5\n"
                           "expect fishbook.N001_FUNANGO.size == 0\n");
    test::write_file_bytes(folder / "kind.txt", "expect fishbook.N032_NOFISH.count == 0\n");
    test::write_file_bytes(folder / "slot.txt", "expect bag.one.num == 0\n");
    const auto run = [&](const char* script) {
        return test::run_cli({"--headless", "--scene", "Game", "--seed", "3", "--script",
                              (folder / script).string(), "--data-dir", (folder / "data").string(),
                              "--content", GB_CONTENT_DIR});
    };
    // The order matters: store.txt must finish before read.txt starts and loads the bag and the
    // fish book.
    for (const char* script : {"store.txt", "read.txt"}) {
        const auto result = run(script);
        EXPECT_EQ(result.status, 0) << script << ": " << result.err;
    }
    // One script names a kind the fish book does not hold, the other a slot that is not a number.
    // The error text is checked as well as the status, because a failed expectation would also end
    // with a status other than 0.
    for (const char* script : {"kind.txt", "slot.txt"}) {
        const auto refused = run(script);
        EXPECT_NE(refused.status, 0) << script;
        EXPECT_NE(refused.err.find("unknown query"), std::string::npos) << refused.err;
    }
}

}  // namespace
}  // namespace gb
