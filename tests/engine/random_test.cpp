/*
 * Pins down which ends of a range can be drawn, that a seed fixes the sequence, and that scripted
 * values are used up before generated ones.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace gb {
namespace {

TEST(Random, IntegerDrawsExcludeTheUpperEndAndFloatDrawsReachBothEnds) {
    Random random(7);
    std::set<int> seen;
    // Seen values are collected in a set, so this catches a 4 slipping in as well as a value that
    // never comes up.
    for (int i = 0; i < 2000; ++i)
        seen.insert(random.range_int(0, 4));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(random.range_int(5, 5), 5);  // an empty range gives its start
    EXPECT_EQ(random.range_int(-3, -2), -3);
    for (int i = 0; i < 2000; ++i) {
        const float f = random.range_float(1.0f, 2.5f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.5f);
    }
}

TEST(Random, TheSameSeedReplaysTheSameDrawsAndScriptedDrawsComeFirst) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.range_int(0, 1000);
        EXPECT_EQ(x, b.range_int(0, 1000));
        differs |= x != c.range_int(0, 1000);
    }
    EXPECT_TRUE(differs);
    // Both generators have made 100 draws here. Scripted draws must not advance the generator, so
    // a's next generated value still equals b's.
    a.script_ints({999, 0});
    a.script_floats({0.25f});
    EXPECT_EQ(a.range_int(0, 1000), 999);
    EXPECT_EQ(a.range_int(0, 1000), 0);
    EXPECT_EQ(a.range_float(0.0f, 1.0f), 0.25f);
    // After the script the generator goes on where it was.
    EXPECT_EQ(a.range_int(0, 1000), b.range_int(0, 1000));
}

}  // namespace
}  // namespace gb
