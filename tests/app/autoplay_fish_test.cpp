/*
 * Runs the whole program headless in fish mode and judges it from outside, by exit status, printed
 * lines, the stored save and picture files. Each test works in its own temporary folder, so no
 * save carries over between tests. Most runs go through one helper that fixes the seed and
 * content, and the fish book is read back with a second run of the program, which ties what was
 * printed to what was really saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "game/foundation/enum_names.h"
#include "game/foundation/fish_kinds.h"
#include "tests/app/run_cli.h"
#include "tests/support/files.h"
#include "tests/support/temp_folder.h"

namespace gb {
namespace {

using ::testing::HasSubstr;

// The mode's own options go last, after "--autoplay fish". Seed and content are the same for every
// call, so two calls that differ only in the data folder name can be compared output for output.
test::CliResult angle(const test::TempFolder& folder, const std::string& data,
                      const std::vector<std::string>& mode_options, const char* scene = "Game") {
    std::vector<std::string> args = {
        "--headless", "--scene",      scene,        "--seed", "1", "--data-dir", (folder / data).string(),
        "--content",  GB_CONTENT_DIR, "--autoplay", "fish"};
    args.insert(args.end(), mode_options.begin(), mode_options.end());
    test::end_story(folder / data);
    return test::run_cli(args);
}

// Fish landed by kind name, as the fish book stored them.
std::map<std::string, int> fish_book(const test::TempFolder& folder, const std::string& data) {
    // The dump is a separate run on the same data folder, so it sees only what the game had
    // written out by the time it ended.
    const auto dump = test::run_cli({"save", "dump", "--data-dir", (folder / data).string()});
    const auto store = nlohmann::json::parse(dump.out);
    std::map<std::string, int> book;
    // Kind 3, for example, is looked up as "KeyFishGetCnt3_0". Kinds that are absent or stored as
    // 0 are left out, so the map can be compared directly with one built from landed lines, which
    // has no zero entries either.
    for (int kind = 0; kind < static_cast<int>(game::EN_KIND_FISH::NUM); ++kind) {
        const std::string key = "KeyFishGetCnt" + std::to_string(kind) + "_0";
        if (store.contains(key) && store[key]["value"].get<int>() > 0)
            book[std::string(game::NameOf(static_cast<game::EN_KIND_FISH>(kind)))] =
                store[key]["value"].get<int>();
    }
    return book;
}

TEST(FishAutoplay, OnASaveWithTheStoryOverLandsTheFishAskedForIntoTheFishBookAndReplaysWithTheSeed) {
    test::TempFolder folder;
    const auto result = angle(folder, "data", {"--catches", "2"});
    ASSERT_EQ(result.status, 0) << result.out << result.err;

    std::map<std::string, int> printed;
    // Matches a line such as "landed N001_FUNANGO 12.34cm"; group 1, the kind's name, becomes the
    // key of the tally.
    const std::regex landed(R"(landed (N\d{3}_[A-Z_]+) (\d+\.\d\d)cm)");
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // The prefix picks the lines and the full pattern is then asserted, so a landed line in a
        // changed format fails here instead of dropping out of the count unnoticed.
        if (line.starts_with("landed ")) {
            ASSERT_TRUE(std::regex_match(line, m, landed)) << line;
            ++printed[m[1]];
        }
    }
    // Compares kinds as well as counts: two fish of one kind must show as a single entry of 2 on
    // both sides.
    EXPECT_EQ(fish_book(folder, "data"), printed);
    int total = 0;
    for (const auto& [kind, count] : printed)
        total += count;
    EXPECT_EQ(total, 2);
    EXPECT_THAT(result.out, HasSubstr("at the water: fishing area "));
    EXPECT_TRUE(std::regex_search(
        result.out,
        std::regex(R"(\nfished: \d+ casts, \d+ bites, 2 landed, \d+ lost in [0-9.]+ s of game time\n$)")))
        << result.out;

    // The hand's errors come from the seed too: the same seed plays the same game.
    EXPECT_EQ(angle(folder, "again", {"--catches", "2"}).out, result.out);
}

TEST(FishAutoplay, ACastBudgetEndsTheRunWithATableOfBitesPerKind) {
    test::TempFolder folder;
    const auto result = angle(folder, "data", {"--casts", "3"});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("fished: 3 casts, "));
    EXPECT_THAT(result.out, HasSubstr("kind                  bites landed   rate\n"));
    // Fits a row such as "N001_FUNANGO   2   1   50%", with bites in group 1 and landed in group
    // 2. The header and the summary do not fit and are skipped below.
    const std::regex row(R"(N\d{3}_[A-Z_]+ +(\d+) +(\d+) +\d+%)");
    int bites = 0;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) continue;
        bites += std::stoi(m[1]);
        EXPECT_LE(std::stoi(m[2]), std::stoi(m[1])) << line;
    }
    // A cast brings at most one bite, so three casts bound the sum at 3. The number of bites is
    // left to chance, and none at all is accepted.
    EXPECT_LE(bites, 3);
}

// On a new save the title comes first: the angler takes the look the character maker
// offers and starts the game, as a player would, then fishes.
TEST(FishAutoplay, FromTheTitleOfANewSaveItTakesTheOfferedLookStartsAndFishes) {
    test::TempFolder folder;
    // No mode options are passed, so the goal falls back to one catch, which is why the book must
    // total exactly 1 at the end.
    const auto result = angle(folder, "data", {}, "Title");
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("title: took the offered look\ntitle: started the game\n"));
    int total = 0;
    for (const auto& [kind, count] : fish_book(folder, "data"))
        total += count;
    EXPECT_EQ(total, 1);
}

// With --shots the first catch leaves a picture of each of its moments.
TEST(FishAutoplay, ShotsKeepAPictureOfEachMomentOfTheFirstCatch) {
    test::TempFolder folder;
    const auto result = angle(folder, "data", {"--shots", (folder / "shots").string()});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    // Each moment must leave both a file named after it and an output line with its full path, so
    // the names here are part of what the mode promises.
    for (const char* moment : {"walking", "aiming", "gauge", "new-fish", "catch", "materials"}) {
        const auto file = folder / "shots" / (std::string(moment) + ".png");
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
        EXPECT_THAT(result.out, HasSubstr("picture: " + file.string() + "\n"));
    }
}

// A field whose island map is missing holds no water: the angler says so and exits 1.
TEST(FishAutoplay, GivesUpWithExitOneWhereThereIsNoWaterToFishIn) {
    test::TempFolder folder;
    // The map is edited below, so the run gets its own copy of the content and the shared folder
    // stays as it was for other tests.
    std::filesystem::copy(GB_CONTENT_DIR, folder / "content", std::filesystem::copy_options::recursive);
    // The first island without its fishing areas: a map that loads, with nowhere to fish.
    const std::filesystem::path map = folder / "content" / "maps" / "FIRSTISLAND.tmj";
    nlohmann::json island = nlohmann::json::parse(test::read_file_bytes(map));
    // Only the object list of the FishAreas layer is emptied; the layer itself and the rest of the
    // map stay, so loading still succeeds.
    for (nlohmann::json& layer : island["layers"]) {
        if (layer["name"] == "FishAreas") layer["objects"] = nlohmann::json::array();
    }
    test::write_file_bytes(map, island.dump());
    // The arguments are spelled out because angle() always passes the shared content folder.
    auto args = std::vector<std::string>{"--headless",
                                         "--scene",
                                         "Game",
                                         "--seed",
                                         "1",
                                         "--data-dir",
                                         (folder / "data").string(),
                                         "--content",
                                         (folder / "content").string(),
                                         "--autoplay",
                                         "fish"};
    const auto result = test::run_cli(args);
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    EXPECT_THAT(result.out, HasSubstr("gave up: "));
    // The summary is printed even when the run gives up, with zero casts showing that no line was
    // ever thrown.
    EXPECT_THAT(result.out, HasSubstr("fished: 0 casts, 0 bites, 0 landed, 0 lost"));
}

}  // namespace
}  // namespace gb
