/*
 * Compares real_from_chars with std::from_chars over a table of well-formed, partial, out-of-range
 * and special texts, for float and double. A last test checks that reading respects the end
 * pointer.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "engine/core/real_from_chars.h"

namespace gb {
namespace {

// The desktop's library has the floating-point from_chars, so our reading is held to it
// case by case: where it stops, what it reports, and the exact value.
constexpr std::string_view kTexts[] = {
    "1.5",     "-0.25",    "3",         ".5",          "5.",        "1e3",        "1e",        "1e+",
    "2E-2x",   "+1",       "",          "-",           ".",         "-.",         "abc",       "12.5.3",
    "1,5",     " 1",       "0x1p3",     "0.1",         "3.4028235e38", "3.5e38",  "1e400",     "1e-400",
    "1e-40",   "16777217", "0.30000000000000004", "inf", "-Infinity", "infinit", "INFx",      "nan",
    "nan(12)", "nan(",     "-nan()",    "007",         "1e0005",    "9.999999999999999e22",
};

// Both readers start from the same sentinel, so a refused text such as "abc" must leave -7 in
// both. The end position is compared as an offset, which shows partial reads: "12.5.3" stops after
// four characters.
template <typename Real>
void expect_same_reading(std::string_view text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    Real ours = Real(-7.0), theirs = Real(-7.0);  // a value that tells "left alone" apart
    const std::from_chars_result our_result = real_from_chars(first, last, ours);
    const std::from_chars_result their_result = std::from_chars(first, last, theirs);
    EXPECT_EQ(our_result.ptr - first, their_result.ptr - first) << '"' << text << '"';
    EXPECT_EQ(our_result.ec, their_result.ec) << '"' << text << '"';
    // NaN is only checked for being NaN, since its bits may differ. Other values are compared byte
    // by byte, which also tells 0.0 from -0.0 and allows no rounding difference.
    if (std::isnan(theirs)) {
        EXPECT_TRUE(std::isnan(ours)) << '"' << text << '"';
    } else {
        EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof ours), 0)
            << '"' << text << "\": " << ours << " against " << theirs;
    }
}

TEST(RealFromChars, ReadsEveryTextAsTheStandardLibraryDoes) {
    for (std::string_view text : kTexts) {
        expect_same_reading<float>(text);
        expect_same_reading<double>(text);
    }
}

TEST(RealFromChars, StopsAtTheEndOfTheGivenRangeNotAtATerminator) {
    const std::string_view text = "12345";
    double value = 0.0;
    // Just the first two of five digits are in range, so reading on would give 12345 instead of
    // 12.
    const std::from_chars_result result = real_from_chars(text.data(), text.data() + 2, value);
    EXPECT_EQ(result.ptr, text.data() + 2);
    EXPECT_EQ(value, 12.0);
}

}  // namespace
}  // namespace gb
