// The in-game settings page: the vibration switch and the two volumes, each saved at once.
#include <gtest/gtest.h>

#include <optional>

#include "game/foundation/audio_manager.h"
#include "tests/game/equipment_fixture.h"

namespace gb::game {
namespace {

using test::EquipmentFixture;

// The saved number is the reverse of the switch: 1 means off, while 0, any other number such as 7,
// and no saved value at all mean on.
TEST(MainConfig, TheVibrationSwitchLoadsFlipsAndSaves) {
    struct Case {
        std::optional<int> stored;
        bool on;
    };
    for (const Case c : {Case{std::nullopt, true}, Case{0, true}, Case{1, false}, Case{7, true}}) {
        // A case with nothing stored appears as -100 in failure messages.
        SCOPED_TRACE(c.stored.value_or(-100));
        EquipmentFixture field;
        if (c.stored) field.engine.save().set_int("KeyVIBE", *c.stored);
        field.StartWithViews();
        MainConfigWindow& config = field.Config();
        EXPECT_EQ(config.PUB_VibrationOn(), c.on);
        const auto x = [&config](int option) {
            return config.m_VibeRect[option]->rect()->anchored_position.x;
        };
        // Option 0 is the "on" label and option 1 the "off" label. The chosen one rests at x = 0
        // and the other waits 500 to its own side: "off" at 500, "on" at -500.
        const int chosen = c.on ? 0 : 1;
        EXPECT_FLOAT_EQ(x(chosen), 0.0f);
        EXPECT_FLOAT_EQ(x(1 - chosen), c.on ? 500.0f : -500.0f);

        config.BTN_LNG_Left();
        // The labels slide, so time has to pass before their positions are compared.
        field.engine.run_seconds(0.2);
        EXPECT_EQ(config.PUB_VibrationOn(), !c.on);
        EXPECT_EQ(field.engine.save().get_int("KeyVIBE", -1), c.on ? 1 : 0);
        EXPECT_FLOAT_EQ(x(1 - chosen), 0.0f);
        EXPECT_FLOAT_EQ(x(chosen), c.on ? -500.0f : 500.0f);
        // Left and right both flip the switch, and state and save change at once, without a frame
        // in between.
        config.BTN_LNG_Right();
        EXPECT_EQ(config.PUB_VibrationOn(), c.on);
        EXPECT_EQ(field.engine.save().get_int("KeyVIBE", -1), c.on ? 0 : 1);
    }
}

TEST(MainConfig, VolumesLoadIntoTheLabelsAndStepThroughTheAudio) {
    EquipmentFixture field;
    field.engine.save().set_int("KeyBGM", 5);
    field.StartWithViews();
    MainConfigWindow& config = field.Config();
    EXPECT_EQ(config.m_BGMText->text(), "BGM : 5");
    // Nothing is stored for this volume, so the label shows the default of 3.
    EXPECT_EQ(config.m_SEText->text(), "SE : 3");
    config.BTN_SND_BgmRigth();
    // 5 is the top of the range, so a step up leaves it there.
    EXPECT_EQ(config.m_Bgm, 5);
    config.BTN_SND_SeLeft();
    EXPECT_EQ(config.m_SEText->text(), "SE : 2");
    EXPECT_EQ(field.engine.save().get_int("KeySE", -1), 2);
    EXPECT_EQ(field.ui->m_AudioMng->m_se, 2);
}

}  // namespace
}  // namespace gb::game
