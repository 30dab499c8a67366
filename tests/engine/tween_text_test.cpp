/*
 * Checks text driven by tweens: a number counter with grouped digits and a typing effect that
 * reveals a string piece by piece. Both hand their text to a callback, and the tests collect those
 * writes. What matters is the list of writes, not only the last one, since text is written when it
 * changes and not in every frame.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/text_tweens.h"
#include "tests/engine/tween_fixture.h"

namespace gb {
namespace {

using test::TweenFixture;
using TweenText = TweenFixture;

// The smallest int64_t has no positive counterpart, so negating it before formatting would
// overflow.
TEST(ThousandsFormat, GroupsDigitsInThreesWithCommas) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1500, "1,500"},
        {1234567, "1,234,567"},
        {999999999, "999,999,999"},
        {-1234, "-1,234"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(format_thousands(value), text);
}

TEST_F(TweenText, ACounterCountsThroughFormattedNumbersAndEndsOnTheExactTarget) {
    std::vector<std::string> shown;
    int completions = 0;
    tweens
        .count(
            object, &object, 1200, 1234567, [&](const std::string& s) { shown.push_back(s); }, 1.0f)
        .on_complete([&] { ++completions; });
    engine.run_seconds(1.0);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "1,234,567");
    EXPECT_EQ(completions, 1);
    // The commas must go first, because std::stoll stops at one and would read "1,234" as 1.
    auto number = [](std::string s) {
        std::erase(s, ',');
        return std::stoll(s);
    };
    // Strictly rising numbers also show that no number was written twice.
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_LT(number(shown[i - 1]), number(shown[i]));
}

TEST_F(TweenText, ACounterDownToZeroWritesOnlyWhenTheNumberChanges) {
    std::vector<std::string> shown;
    tweens
        .count(
            object, &object, 3, 0, [&](const std::string& s) { shown.push_back(s); }, 0.4f)
        .ease(Ease::Linear);
    // The count takes 20 frames yet gives four writes, the start value included, and the frames
    // after its end add none.
    engine.run_seconds(1.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0"}));
}

// The code points take 1, 2, 3 and 4 bytes, so revealing by bytes would show cut characters. Eight
// frames for four code points leave each step visible.
TEST_F(TweenText, TypingStartsFromEmptyAndRevealsOneCodePointAtATime) {
    std::vector<std::string> shown;
    tweens
        .type_text(
            object, &object, "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x90\x9F",
            [&](const std::string& s) { shown.push_back(s); }, 0.16f)
        .ease(Ease::Linear);
    engine.run_seconds(0.5);
    EXPECT_EQ(shown, (std::vector<std::string>{"", "a", "a\xC3\xA9", "a\xC3\xA9\xE6\x97\xA5",
                                               "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x90\x9F"}));
}

TEST_F(TweenText, DamagedTextStillTypesOutWhole) {
    // The first lead byte calls for three bytes but gets two, and the x after them must survive as
    // its own step. The last lead byte calls for four and the string ends after two.
    const std::string damaged = "\xE6\x97x\x80\xF0\x9F";
    std::string last = "unset";
    int writes = 0;
    tweens
        .type_text(
            object, &object, damaged,
            [&](const std::string& s) {
                last = s;
                ++writes;
            },
            0.2f)
        .ease(Ease::Linear);
    engine.run_seconds(0.2);
    EXPECT_EQ(last, damaged);
    EXPECT_EQ(writes, 5);  // empty, the cut sequence, x, the stray byte, the cut sequence
}

}  // namespace
}  // namespace gb
