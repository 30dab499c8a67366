/*
 * Checks how the words given to the fish mode become a goal: limits on catches and casts, and a
 * folder for pictures. One table compares the parsed fields for accepted words, the other looks
 * for a telling fragment in the UsageError raised for refused ones.
 */
#include <gtest/gtest.h>

#include "app/automation/autoplay_fish_options.h"
#include "app/usage_error.h"

namespace gb {
namespace {

using Words = std::vector<std::string>;

TEST(FishGoal, ReadsCatchesAndCastsWithOneCatchWhenNeitherIsGiven) {
    struct Case {
        Words words;
        std::optional<int> catches, casts;
    };
    // The single catch is a fallback for when both limits are absent: "--casts 200" leaves catches
    // empty, while "--shots pictures" sets no limit and so still gives 1.
    const Case cases[] = {
        {{}, 1, std::nullopt},
        {{"--catches", "20"}, 20, std::nullopt},
        {{"--casts", "200"}, std::nullopt, 200},
        {{"--casts", "5", "--catches", "2"}, 2, 5},
        {{"--shots", "pictures"}, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        const app::FishGoal goal = app::parse_fish_goal(c.words);
        EXPECT_EQ(goal.catches, c.catches) << ::testing::PrintToString(c.words);
        EXPECT_EQ(goal.casts, c.casts) << ::testing::PrintToString(c.words);
    }
    EXPECT_EQ(app::parse_fish_goal(Words{"--shots", "pictures"}).shots, "pictures");
    EXPECT_FALSE(app::parse_fish_goal(Words{}).shots);
}

TEST(FishGoal, RefusesWhatItDoesNotTakeNamingIt) {
    struct Case {
        Words words;
        const char* named;
    };
    // A number must be good as a whole: "2x" is not read as 2, and 99999999999 is refused although
    // it is all digits, being too large for a 32-bit int.
    const Case cases[] = {
        {{"--catch", "2"}, "\"--catch\""}, {{"--catches"}, "needs a number"},
        {{"--catches", "0"}, "\"0\""},     {{"--casts", "-3"}, "\"-3\""},
        {{"--casts", "2x"}, "\"2x\""},     {{"--catches", "99999999999"}, "\"99999999999\""},
        {{"--shots"}, "needs a folder"},   {{"--shots", ""}, "needs a folder"},
    };
    for (const Case& c : cases) {
        try {
            app::parse_fish_goal(c.words);
            ADD_FAILURE() << "accepted " << ::testing::PrintToString(c.words);
        } catch (const app::UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace gb
