// The clock of the real game scene: its steps and label, the switch to night and back with
// the spawner's night flag, the look and the music, and the story's stop.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/render/light_2d.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/field/fish_maker_manager.h"
#include "game/foundation/audio_manager.h"
#include "game/title/load_manager.h"
#include "game/world/disp_change_manager.h"
#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

// Runs the game scene from a chosen hour and checks how its clock moves the time on and changes
// between day and night. StartAt stores the time before the scene is built and then finds the
// clock, so it must come before the helpers that read the clock. Tests then let engine time pass
// and compare label, save, spawner flag, music and look. Label and flag change with the tick,
// while the look is read once the black cover has lifted.
class DayClockTest : public ::testing::Test {
protected:
    DispChangeManager& StartAt(int hour, int tenmin) {
        field.engine.save().set_int("KeyGameTime_0", hour);
        field.engine.save().set_int("KeyGameTime_TenMin_0", tenmin);
        field.Start();
        clock = field.Find("Systems").get_component<DispChangeManager>();
        EXPECT_NE(clock, nullptr);
        return *clock;
    }
    std::string Label() { return clock->m_Time->text(); }
    std::string Music() { return field.ui->m_AudioMng->m_BGMSource->clip(); }
    bool Covered() { return field.ui->m_LoadManager->m_DispBlackImage->object().active_self(); }
    // Asks through the spawner's own callback, not the clock. A missing spawner or an unset
    // callback counts as no night.
    bool SpawnerSeesNight() {
        const FishMakerManager* spawner = field.ui->m_FishMakerManager;
        return spawner && spawner->m_IsNight && spawner->m_IsNight();
    }
    // The global light's colour alone decides the answer, and the other parts are then expected to
    // agree with it. A half-made switch therefore fails here even when the caller gets the answer
    // it wants.
    bool LooksLikeNight() {
        const bool night = clock->m_GlobalLight2D->color() == DispChangeManager::COLOR_NIGHT;
        EXPECT_EQ(clock->m_NightLight->active_self(), night);
        EXPECT_EQ(clock->m_GlobalVolume_Night->active_self(), night);
        EXPECT_EQ(clock->m_GlobalVolume_Morning->active_self(), !night);
        EXPECT_EQ(clock->m_DayControlImg->sprite(), night ? "ui/day_night/moon" : "ui/day_night/sun");
        return night;
    }

    test::FieldFixture field;
    DispChangeManager* clock = nullptr;
};

TEST_F(DayClockTest, TheLabelReadsAmFromSevenToSixFiftyAndPmOtherwise) {
    struct Row {
        int hour, tenmin;
        const char* label;
    };
    // Hours 7 to 18 read am and the rest pm, on a twelve-hour dial: 18 with 5 tens gives 6:50am,
    // 19 gives 7:00pm, and both 0 and 12 show as 12.
    for (const Row row : {Row{0, 0, "12:00pm"}, Row{9, 3, "9:30am"}, Row{12, 0, "12:00am"},
                          Row{18, 5, "6:50am"}, Row{19, 0, "7:00pm"}, Row{6, 5, "6:50pm"}}) {
        EXPECT_EQ(DispChangeManager::TimeLabel(row.hour, row.tenmin), row.label);
    }
    StartAt(9, 3);
    EXPECT_EQ(Label(), "9:30am") << "the stored time is shown at once";
}

TEST_F(DayClockTest, ASaveAtSixFiftyResumesThereAndTheFirstTickTurnsTheNightOn) {
    StartAt(18, 5);
    field.engine.run_seconds(3.0);
    EXPECT_FALSE(LooksLikeNight());
    EXPECT_FALSE(SpawnerSeesNight());
    EXPECT_EQ(Music(), "E01_AM_MAP");
    EXPECT_EQ(Label(), "6:50am");

    // 3.0 s and 7.2 s make 10.2 s, just past the tick, so the hour, flag and save are read while
    // the cover is still down.
    field.engine.run_seconds(7.2);  // the first tick comes 10 s after the start
    EXPECT_EQ(Label(), "7:00pm");
    EXPECT_TRUE(Covered()) << "the switch is hidden behind the black cover";
    EXPECT_TRUE(SpawnerSeesNight()) << "golden frogs may come out";
    EXPECT_EQ(field.SlotInt("KeyGameTime"), 19);
    EXPECT_EQ(field.SlotInt("KeyGameTime_TenMin"), 0);
    field.engine.run_seconds(3.0);
    EXPECT_TRUE(LooksLikeNight());
    EXPECT_EQ(Music(), "E02_PM_MAP");
    EXPECT_FALSE(Covered());

    // Every further ten minutes takes ten seconds, and each is saved.
    field.engine.run_seconds(10.0);
    EXPECT_EQ(Label(), "7:10pm");
    EXPECT_EQ(field.SlotInt("KeyGameTime_TenMin"), 1);
}

TEST_F(DayClockTest, TheMorningComesAtSevenAndSettlesTheSubmarineWait) {
    // The waiting value has to survive a start at 6:50, which is still night, and change only when
    // the clock reaches 7:00.
    field.engine.save().set_int("KEY_EVSUB_CP4_MAKESUBMARIN_0", DispChangeManager::SUBMARIN_WAITING);
    StartAt(6, 5);
    field.engine.run_seconds(3.0);
    EXPECT_TRUE(LooksLikeNight());
    EXPECT_EQ(field.SlotInt("KEY_EVSUB_CP4_MAKESUBMARIN"), DispChangeManager::SUBMARIN_WAITING)
        << "a night start leaves it";
    field.engine.run_seconds(10.0);
    EXPECT_EQ(Label(), "7:00am");
    EXPECT_FALSE(LooksLikeNight());
    EXPECT_FALSE(SpawnerSeesNight());
    EXPECT_EQ(Music(), "E01_AM_MAP");
    EXPECT_EQ(field.SlotInt("KEY_EVSUB_CP4_MAKESUBMARIN"), DispChangeManager::SUBMARIN_MORNING);
}

TEST_F(DayClockTest, AStoppedClockKeepsItsTimeAndLabelUntilItRunsAgain) {
    StartAt(10, 0);
    field.engine.run_seconds(11.0);
    ASSERT_EQ(Label(), "10:10am");
    clock->PUB_Set_Flag_StopTime(true);
    // Twelve ticks fit into 120 s, so a clock that ran on would show 12:10 instead of 10:10.
    field.engine.run_seconds(120.0);
    EXPECT_EQ(Label(), "10:10am");
    EXPECT_EQ(clock->m_GameTime, 10);
    EXPECT_EQ(clock->m_GameTime_min, 1);
    clock->PUB_Set_Flag_StopTime(false);
    field.engine.run_seconds(10.0);
    EXPECT_EQ(Label(), "10:20am");
}

TEST_F(DayClockTest, SettingTheHourCoversTheScreenOnlyWhenTheLookChangesOrIsAskedFor) {
    StartAt(9, 0);
    field.engine.run_seconds(3.0);
    clock->PUB_Set_GameTime(7, false, false);
    field.engine.run_seconds(0.2);
    EXPECT_FALSE(Covered()) << "already day: nothing to hide";
    clock->PUB_Set_GameTime(7, true, false);
    field.engine.run_seconds(0.2);
    EXPECT_TRUE(Covered()) << "asked for";
    // Lets the requested cover lift, so that the cover seen after the change to 19 belongs to that
    // change.
    field.engine.run_seconds(3.0);

    clock->PUB_Set_GameTime(19, false, false);  // a nap at the inn
    field.engine.run_seconds(0.2);
    EXPECT_TRUE(Covered());
    field.engine.run_seconds(3.0);
    EXPECT_TRUE(LooksLikeNight());
    // The waits so far add up to 9.6 s, short of the first tick at 10 s. Longer waits could let a
    // tick in and turn this label into 7:10pm.
    EXPECT_EQ(Label(), "7:00pm");

    clock->PUB_Set_GameTime(DispChangeManager::MAXTIME, true, false);
    EXPECT_EQ(clock->m_GameTime, 19) << "no such hour";
}

}  // namespace
}  // namespace gb::game
