/*
 * Runs the text lookup command through run_cli and checks exit status, standard output and
 * standard error separately. A lookup that finds nothing still exits with 0 and prints the key
 * itself, so the output, not the status, tells a hit from a miss. Malformed arguments give status
 * 2 instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/app/run_cli.h"

namespace gb {
namespace {

using test::run_cli;

struct TextCase {
    std::vector<std::string> args;
    int status;
    std::string out;
};

// Expected texts are the table's own cells, so a renamed or lost row fails here.
TEST(TextCommand, PrintsTheTextAsTheGameLooksItUp) {
    const std::string content = GB_CONTENT_DIR;
    const std::vector<TextCase> cases = {
        {{"text", "BTN_CHECK", "--lang", "1", "--content", content}, 0, "Check\n"},
        {{"text", "BTN_CHECK", "--lang", "0", "--content", content}, 0, "しらべる\n"},
        {{"text", "NO_SUCH_KEY", "--lang", "1", "--content", content}, 0, "NO_SUCH_KEY\n"},
        // The string table has no message rows: the key itself comes back.
        {{"text", "SPECIALPP_SHOP", "--lang", "1", "--content", content}, 0, "SPECIALPP_SHOP\n"},
    };
    for (const auto& c : cases) {
        const auto result = run_cli(c.args);
        // args[1], the key looked up, labels a failure, so each case needs at least two arguments.
        EXPECT_EQ(result.status, c.status) << c.args[1];
        EXPECT_EQ(result.out, c.out) << c.args[1];
    }
    // With --messages the same key is found in the message table.
    const auto message =
        run_cli({"text", "SPECIALPP_SHOP", "--messages", "--lang", "1", "--content", content});
    EXPECT_EQ(message.status, 0);
    // A miss would also exit with 0 and echo the key, so only differing output shows that the row
    // was found.
    EXPECT_NE(message.out, "SPECIALPP_SHOP\n");
}

TEST(TextCommand, UsageErrorsExitTwoWithOneLine) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"text"},
                                               {"text", "A", "B"},
                                               {"text", "A", "--lang", "2"},
                                               {"text", "A", "--lang", "en"},
                                               {"text", "A", "--lang"},
                                               {"text", "A", "--bogus"}}) {
        const auto result = run_cli(args);
        EXPECT_EQ(result.status, 2) << args.back();
        // Exactly one newline is required, so silence fails just as a usage text of several lines
        // would.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST(TextCommand, AMissingContentFolderShowsTheKeyAndSaysWhy) {
    const auto result = run_cli({"text", "BTN_CHECK", "--lang", "1", "--content", "/nonexistent/gillbound"});
    // An unreadable folder counts as a miss: the key still goes to standard output, and the reason
    // goes to standard error.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "BTN_CHECK\n");
    EXPECT_NE(result.err.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace gb
