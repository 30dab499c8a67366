#include <gtest/gtest.h>

#include <limits>

#include "game/foundation/common.h"

namespace gb::game {
namespace {

TEST(CommonAngles, DegreesToUnitVectorsAndBack) {
    const Vec2 up = Common::AngleToVector2(90.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    const Vec2 left = Common::AngleToVector2(180.0f);
    EXPECT_NEAR(left.x, -1.0f, 1e-6f);
    EXPECT_NEAR(left.y, 0.0f, 1e-6f);
    EXPECT_NEAR(Common::Vector2ToAngle({0.0f, -1.0f}), -90.0f, 1e-4f);
    EXPECT_NEAR(Common::Vector2ToAngle({-1.0f, 0.0f}), 180.0f, 1e-4f);
    EXPECT_NEAR(Common::Vector2ToAngle({3.0f, 3.0f}), 45.0f, 1e-4f);
}

TEST(CommonAngles, DegenerateInputsGiveZero) {
    EXPECT_EQ(Common::Vector2ToAngle({0.0f, 0.0f}), 0.0f);
    // An angle with no direction (infinite or NaN) gives the zero vector, never NaN.
    EXPECT_EQ(Common::AngleToVector2(std::numeric_limits<float>::infinity()), (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(Common::AngleToVector2(std::numeric_limits<float>::quiet_NaN()), (Vec2{0.0f, 0.0f}));
}

struct SplitCase {
    const char* str;
    const char* removeStr;
    const char* right;
    const char* left;
};

TEST(CommonSplit, RemoveRightAndRemoveLeftCutAtTheFirstOccurrence) {
    const SplitCase cases[] = {
        {"Fish_Name", "_", "Name", "Fish"},
        {"a_b_c", "_", "b_c", "a"},
        {"NoSeparator", "_", "NoSeparator", "NoSeparator"},
        {"AtTheEnd_", "_", "", "AtTheEnd"},
        {"_AtTheStart", "_", "AtTheStart", ""},
        // Only the first character of a longer separator is skipped.
        {"left::right", "::", ":right", "left"},
        // A character of several bytes is skipped whole.
        {"フナンゴのウロコ(D)", "の", "ウロコ(D)", "フナンゴ"},
        {"", "_", "", ""},
        // An empty separator cuts nothing.
        {"text", "", "text", "text"},
        {"", "", "", ""},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(std::string(c.str) + " / " + c.removeStr);
        EXPECT_EQ(Common::RemoveRight(c.str, c.removeStr), c.right);
        EXPECT_EQ(Common::RemoveLeft(c.str, c.removeStr), c.left);
    }
}

}  // namespace
}  // namespace gb::game
