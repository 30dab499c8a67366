/*
 * Plays the shop and the power-up window through script files, with the exit status telling
 * whether the script's expectations held. Each test prepares a data folder with end_story, writes
 * its scripts beside it and runs them headless with a fixed seed. Sessions of one test share that
 * data folder, so what one leaves in the save is what the next one starts from, and their order
 * matters.
 */
#include <gtest/gtest.h>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// A headless script opens the shop as a shopkeeper would, buys and equips a knife, sells part
// of a stack, and the next session finds gold, the knife and the bag as the script left them.
TEST(EconomyScript, BuysAKnifeAndSellsAMaterialThroughTheWindows) {
    test::TempFolder folder;
    test::end_story(folder / "data");
    // The purse and bag slot 0 are filled in a session of their own, because the scene reads saved
    // values when it starts and the shop session must open with them in place.
    test::write_file_bytes(folder / "trade.txt",
                           "save-set KeyGold_0 int 500\n"
                           "save-set KeyBugMatNum0_0 int 5\n"
                           "save-set KeyBugMatType0_0 int 12\n"
                           "save-set KeyBugMatFish0_0 int 6\n");
    // The gold can be followed by hand: 500 less 120 for one knife is 380, and two presses of
    // BTN_SubRight sell two materials at 24 each, giving 428. The last line calls a window that
    // does not exist, so this session is meant to fail there, after the trade is done.
    test::write_file_bytes(folder / "shop.txt",
                           "wait 4\n"
                           "call MainShopWindow.PUB_Open 0\n"
                           "expect window.MainShopWindow == 1\n"
                           "press MainShopWindow.BTN_ShopSubOpen(0)\n"
                           "press MainShopWindow.BTN_Plus\n"
                           "press MainShopWindow.BTN_Buy\n"
                           "press NewItemWindow.Close\n"
                           "press MainShopWindow.BTN_Epic(1)\n"
                           "expect gold == 380\n"
                           "press MainShopWindow.Close\n"
                           "call MainShopWindow.PUB_SELLWindowOpen\n"
                           "press MainSellWindow.BTN_SelectMat(0)\n"
                           "press MainSellWindow.BTN_SubRight\n"
                           "press MainSellWindow.BTN_SubRight\n"
                           "press MainSellWindow.BTN_Sell\n"
                           "expect gold == 428\n"
                           "call NoSuchWindow.PUB_Open\n");
    // Two of the five materials were sold, so three remain, and EpicNife_0 at 0 is the equipped
    // KNIFE0.
    test::write_file_bytes(folder / "again.txt",
                           "expect gold == 428\n"
                           "expect save.KeyItemNumKNIFE0_0 == 1\n"
                           "expect save.EpicNife_0 == 0\n"
                           "expect save.KeyBugMatNum0_0 == 3\n");
    const auto run = [&](const char* script) {
        return test::run_cli({"--headless", "--scene", "Game", "--seed", "3", "--script", (folder / script).string(),
                              "--data-dir", (folder / "data").string(), "--content", GB_CONTENT_DIR});
    };
    EXPECT_EQ(run("trade.txt").status, 0);
    const auto shop = run("shop.txt");
    EXPECT_EQ(shop.status, 1) << "the call of a component the scene lacks fails its line";
    // The failing call is the script's 17th line, so adding or removing a line above it changes
    // the number expected here.
    EXPECT_NE(shop.err.find("shop.txt:17"), std::string::npos) << shop.err;
    const auto again = run("again.txt");
    EXPECT_EQ(again.status, 0) << again.err;
}

// The gauge boost bought with the desktop's video, counted down, and released on request.
TEST(EconomyScript, StartsAndEndsTheGaugeBoost) {
    test::TempFolder folder;
    test::end_story(folder / "data");
    // The same two presses start the boost and, once it runs, end it. It does not start at once:
    // the mode is still NULL right after the first confirmation, and the until line allows up to 6
    // for GAGE to appear. The release is quicker, checked after 0.1, and must have sounded exactly
    // once.
    test::write_file_bytes(folder / "boost.txt",
                           "wait 4\n"
                           "call PowerUpWindow.PUB_Open\n"
                           "press PowerUpWindow.BTN_CheckGage\n"
                           "press PowerUpWindow.BTN_CheckOk\n"
                           "expect boost.mode == NULL\n"
                           "until boost.mode == GAGE 6\n"
                           "wait 1\n"
                           "expect boost.left < 299.5\n"
                           "call PowerUpWindow.PUB_Open\n"
                           "press PowerUpWindow.BTN_CheckGage\n"
                           "press PowerUpWindow.BTN_CheckOk\n"
                           "wait 0.1\n"
                           "expect boost.mode == NULL\n"
                           "expect se.count.E39_POWER_DOWN == 1\n");
    const auto result = test::run_cli({"--headless", "--scene", "Game", "--seed", "3", "--script",
                                       (folder / "boost.txt").string(), "--data-dir", (folder / "data").string(),
                                       "--content", GB_CONTENT_DIR});
    EXPECT_EQ(result.status, 0) << result.err;
}

}  // namespace
}  // namespace gb
