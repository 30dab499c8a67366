// Resting through the real rest window: an inn's price paid or refused, the own bed free and
// without prices, sleeping into the night refused at night, and the story's morning rest
// advancing the story exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/day_clock.h"
#include "game/menus/rest_window.h"
#include "tests/game/shop_fixture.h"

namespace gb::game {
namespace {

// Stands in for the day clock: an hour change is written down, with whether it was to fade, and no
// time passes. The test sets night itself to choose the answer of PUB_IsNight.
class RecordingClock : public DayClock {
public:
    bool PUB_IsNight() const override { return night; }
    void PUB_Set_GameTime(int32_t hour, bool fade, bool) override {
        hours.push_back(hour);
        faded = fade;
    }
    bool night = false;
    bool faded = false;
    std::vector<int32_t> hours;
};

class RestTest : public ::testing::Test {
protected:
    // The gold goes into the save before the scene starts, and the clock is attached afterwards
    // because Rest() looks the window up in the started scene.
    void StartWithGold(int gold) {
        f.Store("KeyGold", gold);
        f.Start();
        Rest().m_DayNightMng = &clock;
    }
    RestWindow& Rest() { return f.Window<RestWindow>("RestWindow"); }
    // A failed ASSERT_TRUE ends just this helper, so the calling test carries on after it.
    void OpenInn(int price) {
        Rest().PUB_Inn(price);
        f.Call("RestWindow", "PUB_Open");
        ASSERT_TRUE(f.Open("RestWindow"));
    }

    test::ShopFixture f;
    RecordingClock clock;
};

TEST_F(RestTest, AnInnNightCostsItsPriceAndTooLittleGoldIsRefused) {
    // One gold short of two nights at 300: the first leaves 599 - 300 = 299, which cannot pay for
    // the second.
    StartWithGold(599);
    OpenInn(300);
    EXPECT_EQ(f.TextOf("RestMorningGoldPlate/RestMorningGold"), "300G");
    f.Press("RestWindow.BTN_Morning");
    EXPECT_FALSE(f.Open("RestWindow"));
    EXPECT_EQ(clock.hours, std::vector<int32_t>{RestWindow::CHANGE_MORNING});
    EXPECT_TRUE(clock.faded);
    EXPECT_EQ(f.Flushed("KeyGold"), 299);

    OpenInn(300);
    f.Press("RestWindow.BTN_Night");
    EXPECT_TRUE(f.Open("RestWindow")) << "299 gold does not pay for 300";
    EXPECT_EQ(clock.hours.size(), 1u);
    EXPECT_EQ(f.Flushed("KeyGold"), 299);
}

TEST_F(RestTest, TheOwnBedIsFreeShowsNoPricesAndRefusesNightAtNight) {
    StartWithGold(10);
    Rest().PUB_OpenSelect();
    f.Press("GameUiController.BTN_SelectBtn(true)");
    ASSERT_TRUE(f.Open("RestWindow")) << "the bed's answer opens the window";
    EXPECT_FALSE(f.field.Find("RestMorningGoldPlate/RestMorningGold").active_self());
    // Night falls after the window has opened, so the refusal has to come from asking the clock at
    // the press.
    clock.night = true;
    f.Press("RestWindow.BTN_Night");
    EXPECT_TRUE(clock.hours.empty());
    f.Press("RestWindow.BTN_Morning");
    EXPECT_EQ(clock.hours, std::vector<int32_t>{RestWindow::CHANGE_MORNING});
    EXPECT_EQ(f.Flushed("KeyGold"), 10);
}

TEST_F(RestTest, TheStorysMorningRestAdvancesTheStoryOnce) {
    StartWithGold(1000);
    Object& story_object = f.field.engine.create_object("StoryDouble");
    struct Story : Component {
        Story() : Component("StoryManager") { bind_method("PUB_StorySeq", [this] { ++steps; }); }
        int steps = 0;
    };
    Story& story = story_object.add_component<Story>();
    f.field.ui->m_StoryManager = &story;
    // The flag is set once, before both nights. The first morning uses it up, while both nights
    // are still paid for: 1000 - 2 * 50 = 900.
    Rest().PUB_SetStoryFlag_ON();
    for (int night = 0; night < 2; ++night) {
        OpenInn(50);
        f.Press("RestWindow.BTN_Morning");
    }
    EXPECT_EQ(story.steps, 1);
    EXPECT_EQ(f.Flushed("KeyGold"), 900);
}

}  // namespace
}  // namespace gb::game
