#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

using ::testing::HasSubstr;

std::vector<std::string> game_args(const test::TempFolder& folder) {
    return {"--headless", "--scene",     "Game", "--seed", "1", "--data-dir", (folder / "data").string(),
            "--content",  GB_CONTENT_DIR};
}

test::CliResult go(const test::TempFolder& folder, const std::vector<std::string>& mode_options) {
    std::vector<std::string> args = game_args(folder);
    args.push_back("--autoplay");
    args.push_back("goto");
    args.insert(args.end(), mode_options.begin(), mode_options.end());
    return test::run_cli(args);
}

struct Arrival {
    std::string target;
    double walked = 0.0;
};

Arrival arrival(const test::CliResult& result) {
    std::smatch m;
    const std::regex line(R"(at TALK: (\S+) after ([0-9.]+) m)");
    EXPECT_TRUE(std::regex_search(result.out, m, line)) << result.out;
    return m.empty() ? Arrival{} : Arrival{m[1], std::stod(m[2])};
}

// On the first island the nearest villager, then the next one: each time the run ends with the
// check button offering a talk to the villager it names, as a script sees it afterwards.
TEST(GotoAutoplay, WalksToTheNearestVillagerOrTheNextAndLeavesTheCheckButtonOfferingTheTalk) {
    test::TempFolder folder;
    test::end_story(folder / "data");
    std::vector<Arrival> arrivals;
    for (const std::string nth : {"0", "1"}) {
        const auto result = go(folder, {"TALK", "--nth", nth});
        ASSERT_EQ(result.status, 0) << result.out << result.err;
        arrivals.push_back(arrival(result));

        test::write_file_bytes(folder / "check.txt", "autoplay goto TALK --nth " + nth +
                                                         "\n"
                                                         "expect check.mode == TALK\n"
                                                         "expect check.target == " +
                                                         arrivals.back().target + "\n");
        std::vector<std::string> args = game_args(folder);
        args.insert(args.end(), {"--script", (folder / "check.txt").string()});
        const auto checked = test::run_cli(args);
        EXPECT_EQ(checked.status, 0) << "--nth " << nth << ": " << checked.out << checked.err;
    }
    EXPECT_NE(arrivals[0].target, arrivals[1].target);
    EXPECT_LE(arrivals[0].walked, arrivals[1].walked);
}

TEST(GotoAutoplay, ExitsOneWithTheReasonWhenTheKindIsAbsentOrTheNthIsBeyondWhatThereIs) {
    test::TempFolder folder;
    test::end_story(folder / "data");
    const struct {
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        {{"SHOP"}, "goto SHOP: there is no SHOP on this stage"},
        {{"TALK", "--nth", "99"}, "can be reached on foot, no --nth 99"},
    };
    for (const auto& c : cases) {
        const auto result = go(folder, c.options);
        EXPECT_EQ(result.status, 1) << c.says;
        EXPECT_THAT(result.out, HasSubstr(c.says));
    }
}

TEST(GotoAutoplay, RefusesWhatIsNoCheckKindOrNoOptionOfItBeforeTheGameStarts) {
    test::TempFolder folder;
    const struct {
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        {{}, "needs a check kind"},
        {{"FOO"}, "\"FOO\" is no check kind"},
        {{"TALK", "--nth"}, "--nth needs a number"},
        {{"TALK", "--nth", "-1"}, "--nth takes a whole number from 0"},
        {{"TALK", "--far"}, "unknown option \"--far\""},
    };
    for (const auto& c : cases) {
        const auto result = go(folder, c.options);
        EXPECT_EQ(result.status, 2) << c.says;
        EXPECT_THAT(result.err, HasSubstr(c.says));
    }
}

}  // namespace
}  // namespace gb
