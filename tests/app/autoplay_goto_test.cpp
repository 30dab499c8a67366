#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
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

test::CliResult run_script(const test::TempFolder& folder, const std::string& script) {
    test::write_file_bytes(folder / "walk.txt", script);
    std::vector<std::string> args = game_args(folder);
    args.insert(args.end(), {"--script", (folder / "walk.txt").string()});
    return test::run_cli(args);
}

// From the first island the shopkeeper is across the sea: the captain's ferry to Cossack for its
// fare, then the shop's door, and the check button offers his trade; back out through the
// shop's mat and home by ferry, then in through a house door.
TEST(GotoAutoplay, GoesByFerryAndThroughDoorsToWhatIsOnAnotherStage) {
    test::TempFolder folder;
    test::end_story(folder / "data");
    const auto result = run_script(folder,
                                   "wait 4\n"
                                   "call CaptenShipMoveManager.PUB_CaptenRest\n"
                                   "autoplay goto SHOP\n"
                                   "expect gold == 170\n"
                                   "expect check.target == Pepole_Hans\n"
                                   "autoplay goto STAGE House2\n"
                                   "expect gold == 140\n"
                                   "expect island == FIRSTISLAND\n");
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("by ferry with m_CP1_7_CaptenCamera to Cossack\n"
                                      "through Door_CossackShop to CossackShop\n"
                                      "at SHOP: Pepole_Hans"));
    EXPECT_THAT(result.out, HasSubstr("through CossackShop_Exit to Cossack\n"
                                      "by ferry with m_CP1_7_CaptenCamera to FIRSTISLAND\n"
                                      "through Door_House2 to House2\n"
                                      "at STAGE: House2"));
}

// With a ship of his own on THE_PADOC the hero boards at the slip, sails and lands at the rock
// plateau's pier, which the ship touches only since the quay reaches into the water; he steps
// ashore on the pier, not into the water where the ship rides, and walks on to the cave.
TEST(GotoAutoplay, SailsTheOwnShipFromOneQuayAndLandsAtAnother) {
    test::TempFolder folder;
    test::end_story(folder / "data");
    for (const auto& [key, value] : {std::pair{"KeyImportantGetShip_0", "1"}, std::pair{"KeyStoryOldMap_0", "4"}})
        ASSERT_EQ(test::run_cli({"save", "set", key, "int", value, "--data-dir", (folder / "data").string()}).status, 0);
    const auto result = run_script(folder,
                                   "autoplay goto STAGE AREA_I_TITEI\n"
                                   "expect player.mode == MOVE\n"
                                   "expect island == AREA_I_TITEI\n"
                                   "autoplay goto STAGE AREA_G_DOUKUTU_FIRST\n");
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("aboard at THE_PADOC_Quay to THE_PADOC\n"
                                      "ashore at AREA_I_TITEI_Quay to AREA_I_TITEI\n"
                                      "at STAGE: AREA_I_TITEI\n"
                                      "through Door_AREA_G_DOUKUTU_FIRST to AREA_G_DOUKUTU_FIRST"));
}

TEST(GotoAutoplay, ExitsOneWithTheReasonWhenTheKindIsAbsentOrTheNthIsBeyondWhatThereIs) {
    test::TempFolder folder;
    test::end_story(folder / "data");
    const struct {
        std::vector<std::string> options;
        const char* says;
    } cases[] = {
        // Without the captain at his post and without a ship the shops are across the sea.
        {{"SHOP"}, "goto SHOP: only 0 SHOP of 3 can be reached from here, no --nth 0"},
        {{"TALK", "--nth", "99"}, "can be reached from here, no --nth 99"},
        {{"STAGE", "Atlantis"}, "goto STAGE: there is no stage \"Atlantis\" in the world"},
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
        {{"FOO"}, "\"FOO\" is no check kind (TALK, SHOP, INN, CHEST, ...) nor STAGE"},
        {{"TALK", "--nth"}, "--nth needs a number"},
        {{"TALK", "--nth", "-1"}, "--nth takes a whole number from 0"},
        {{"TALK", "--far"}, "unknown option \"--far\""},
        {{"STAGE"}, "STAGE needs the name of a stage's map"},
        {{"STAGE", "House1", "--nth", "1"}, "unknown option \"--nth\" (STAGE takes none)"},
    };
    for (const auto& c : cases) {
        const auto result = go(folder, c.options);
        EXPECT_EQ(result.status, 2) << c.says;
        EXPECT_THAT(result.err, HasSubstr(c.says));
    }
}

}  // namespace
}  // namespace gb
