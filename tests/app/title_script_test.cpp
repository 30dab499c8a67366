#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

// The built program plays the real title scene from a first start, headless.
int play_title(const test::TempFolder& folder, const std::string& data, const std::string& dump) {
    test::write_file_bytes(folder / "title.txt",
                           "expect scene == Title\n"
                           "until window.CharMakeWindow == 1 5   # a first start opens the character maker\n"
                           "press CharMakeWindow.BTN_Complete 5\n"
                           "until window.CharMakeWindow == 0 5\n"
                           "expect se.count.E01_CLICK >= 1\n"
                           "dump " +
                               (folder / dump).string() + "\n");
    const std::string command = std::string(GB_GILLBOUND_EXE) + " --headless --seed 11 --lang en --script '" +
                                (folder / "title.txt").string() + "' --data-dir '" +
                                (folder / data).string() + "' > /dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TitleScript, TheBuiltProgramPlaysAFirstStartSavesItAtQuitAndRepeatsItExactly) {
    test::TempFolder folder;
    ASSERT_EQ(play_title(folder, "first", "first.json"), 0);
    ASSERT_EQ(play_title(folder, "second", "second.json"), 0);
    EXPECT_EQ(test::read_file_bytes(folder / "first.json"), test::read_file_bytes(folder / "second.json"));
    // What the first start wrote reached the disk when the game quit.
    EXPECT_EQ(test::run_cli({"save", "get", "KeyGold_0", "--data-dir", (folder / "first").string()}).out,
              "200\n");
}

}  // namespace
}  // namespace gb
