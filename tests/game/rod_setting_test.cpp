// The rod speed: kept within the gauge, handed to the hero, saved, and read back next time.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/window_control.h"
#include "tests/game/equipment_fixture.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

using test::EquipmentFixture;

// The hero speed expected for a gauge step: 0.05 per step on top of 0.05, so step 1 gives 0.10,
// step 4 gives 0.25 and step 5 gives 0.30.
float HeroSpeedOf(int speed) {
    return static_cast<float>(speed) * 0.05f + 0.05f;
}

// One entry per gauge cell, true where the colour is exactly ON_COLOR. Comparing the whole vector
// therefore checks the number of cells as well as which of them are lit.
std::vector<bool> Lit(const std::vector<Image*>& cells) {
    std::vector<bool> lit;
    for (const Image* cell : cells)
        lit.push_back(cell->color() == MainLodSettingWindow::ON_COLOR);
    return lit;
}

TEST(RodSetting, TheSpeedStaysWithinTheGaugeAndSurvivesARestart) {
    EquipmentFixture field;
    field.StartWithViews(5);
    MainLodSettingWindow& setting = field.RodSetting();
    // With nothing stored by the test, the speed starts at 4, so four of the five cells are lit.
    EXPECT_EQ(setting.m_Speed, 4);
    EXPECT_FLOAT_EQ(field.Hero().m_RodSpeed, HeroSpeedOf(4));
    EXPECT_EQ(Lit(setting.m_Maters), (std::vector<bool>{true, true, true, true, false}));

    // From 4 the first press reaches 5 and the other two must change nothing, neither wrapping
    // round nor passing the last cell.
    for (int i = 0; i < 3; ++i)
        setting.BTN_Right();
    EXPECT_EQ(setting.m_Speed, 5);
    EXPECT_EQ(field.SlotInt("RodSpeed"), 5);
    EXPECT_EQ(Lit(setting.m_Maters), std::vector<bool>(5, true));
    EXPECT_EQ(setting.m_SpeedText->text(), setting.m_mes + "5");

    // Six presses from 5: four lead down to 1 and the last two must leave it there, because 0 is
    // no valid speed.
    for (int i = 0; i < 6; ++i)
        setting.BTN_Left();
    EXPECT_EQ(setting.m_Speed, 1);
    EXPECT_EQ(field.SlotInt("RodSpeed"), 1);
    EXPECT_FLOAT_EQ(field.Hero().m_RodSpeed, HeroSpeedOf(1));
    EXPECT_EQ(Lit(setting.m_Maters), (std::vector<bool>{true, false, false, false, false}));

    // A speed of 2 differs from both the starting 4 and the lower limit 1, so finding it after the
    // second start shows that it was read from the save.
    setting.BTN_Right();
    field.StartWithViews(5);
    EXPECT_EQ(field.RodSetting().m_Speed, 2);
    EXPECT_FLOAT_EQ(field.Hero().m_RodSpeed, HeroSpeedOf(2));
    EXPECT_EQ(field.RodSetting().m_SpeedText->text(), field.RodSetting().m_mes + "2");
}

// Without a gauge from the scene the speed still has its top.
TEST(RodSetting, AStoredSpeedOutsideTheGaugeIsBroughtWithinIt) {
    struct Case {
        int stored;
        int cells;
        int speed;
    };
    // Below the gauge 0 becomes 1, above it 9 becomes 5, and with no cells to count 99 falls back
    // to SPEED_CELLS.
    for (const Case c : {Case{0, 5, 1}, Case{9, 5, 5}, Case{99, 0, MainLodSettingWindow::SPEED_CELLS}}) {
        SCOPED_TRACE(c.stored);
        EquipmentFixture field;
        field.engine.save().set_int("RodSpeed_0", c.stored);
        // The capture has to exist before the start, since the correction is logged while the
        // stored speed is being read.
        gb::test::LogCapture log;
        field.StartWithViews(c.cells);
        EXPECT_EQ(field.RodSetting().m_Speed, c.speed);
        EXPECT_FLOAT_EQ(field.Hero().m_RodSpeed, HeroSpeedOf(c.speed));
        EXPECT_TRUE(log.contains("RodSpeed")) << log.all();
        field.RodSetting().BTN_Right();
        EXPECT_LE(field.RodSetting().m_Speed, field.RodSetting().PUB_MaxSpeed());
    }
}

TEST(RodSetting, OpeningSwapsTheFishingButtonsForTheCloseButtonWhichClosesOnlyOnce) {
    EquipmentFixture field;
    field.StartWithViews();
    MainLodSettingWindow& setting = field.RodSetting();
    const auto part = [&field](const char* name) -> Object& {
        Object& o = field.engine.create_object(name);
        o.make_rect();
        return o;
    };
    setting.m_FishBtnsRect = &part("FishBtns");
    Object& close = part("CloseBtn");
    close.rect()->anchored_position.y = MainLodSettingWindow::HIDDEN_Y;
    setting.m_CloseBtnRect = &close;
    setting.m_CloseBtn = &close.add_component<Button>();
    // A handler is already on the button under another name. The later check for exactly one name
    // shows that opening replaces it and that a second PUB_Open adds no duplicate.
    setting.m_CloseBtn->on_click().add([] {}, "MainMenuWindow.BTN_Close");
    setting.m_Window = &field.engine.create_object("RodSettingPanel").add_component<WindowControl>();
    // The panel is opened directly, past PUB_Open, so that the early BTN_Close has something it
    // could wrongly close.
    setting.m_Window->open();
    const auto y = [](const Object* o) { return o->rect()->anchored_position.y; };

    setting.BTN_Close();  // not opened through PUB_Open yet
    EXPECT_TRUE(setting.m_Window->is_open());
    setting.PUB_Open();
    setting.PUB_Open();
    field.engine.run_seconds(0.6);
    EXPECT_FLOAT_EQ(y(setting.m_FishBtnsRect), MainLodSettingWindow::HIDDEN_Y);
    EXPECT_FLOAT_EQ(y(&close), 0.0f);
    EXPECT_EQ(setting.m_CloseBtn->on_click().names(),
              std::vector<std::string>{"MainLodSettingWindow.BTN_Close"});

    setting.BTN_Close();
    EXPECT_FALSE(setting.m_Window->is_open());
    EXPECT_FALSE(setting.m_open);
    // Closing again after BTN_Close must not disturb the slides back: the fishing buttons end at 0
    // and the close button at HIDDEN_Y.
    setting.PUB_Close();
    field.engine.run_seconds(0.6);
    EXPECT_FLOAT_EQ(y(setting.m_FishBtnsRect), 0.0f);
    EXPECT_FLOAT_EQ(y(&close), MainLodSettingWindow::HIDDEN_Y);
}

}  // namespace
}  // namespace gb::game
