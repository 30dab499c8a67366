// Gold: what the controller holds and stores at once, and what the tab shows when its count ends.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

struct GoldCase {
    int held;
    int change;
    int total;
    const char* shown;
    const char* sound;
    bool red;
};

TEST(FieldGold, ChangesAreClampedStoredAtOnceAndCountedOnTheTab) {
    const GoldCase cases[] = {
        {300, -500, 0, "0", "E22_PAY", false},  // paying more than held leaves nothing, never less
        {300, 1234, 1534, "1,534", "E21_SELL", false},
        {300, 0, 300, "300", "E22_PAY", false},
        {300, Common::PRM_MAX_GOLD, Common::PRM_MAX_GOLD, "999,999,999", "E21_SELL", true},
        {Common::PRM_MAX_GOLD - 5, 10, Common::PRM_MAX_GOLD, "999,999,999", "E21_SELL", true},
    };
    for (const GoldCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " + " + std::to_string(c.change));
        test::FieldFixture field;
        field.engine.save().set_int("KeyGold_0", c.held);
        GameUiController& ui = field.Start();
        auto& tab = *field.Find("GoldText").get_component<Text>();
        field.sounds.clips.clear();

        ui.PUB_UPDGold(c.change);
        EXPECT_EQ(ui.PUB_GetGold(), c.total);
        EXPECT_EQ(field.SlotInt("KeyGold"), c.total);
        EXPECT_TRUE(field.Played(c.sound));
        field.engine.run_seconds(1.1);
        EXPECT_EQ(tab.text(), c.shown);
        EXPECT_EQ(tab.color(), c.red ? (Color{1, 0, 0, 1}) : Color{});
    }
}

TEST(FieldGold, TheTabCountsThroughTheAmountsBetween) {
    test::FieldFixture field;
    field.engine.save().set_int("KeyGold_0", 0);
    GameUiController& ui = field.Start();
    auto& tab = *field.Find("GoldText").get_component<Text>();
    EXPECT_EQ(tab.text(), "0");
    ui.PUB_UPDGold(10000);
    field.engine.run_seconds(0.5);
    EXPECT_NE(tab.text(), "0");
    EXPECT_NE(tab.text(), "10,000");
    // A second change mid-count counts on from the new total and ends there.
    ui.PUB_UPDGold(-2500);
    field.engine.run_seconds(1.1);
    EXPECT_EQ(tab.text(), "7,500");
    EXPECT_EQ(ui.PUB_GetGold(), 7500);
}

}  // namespace
}  // namespace gb::game
