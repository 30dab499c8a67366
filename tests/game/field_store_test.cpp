// What the controller reads from a save at start: damaged values fall back, the one-time
// dress migration runs once, and the information label keeps its key across sessions.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localize.h"
#include "tests/game/field_fixture.h"
#include "tests/support/temp_folder.h"

namespace gb::game {
namespace {

// The damaged values must be written before Start, since the controller reads the save there. Gold
// above the limit is cut to PRM_MAX_GOLD, while the other values return to a default instead of
// the nearest legal value: old map 99 becomes FIRSTISLAND, not the last island.
TEST(FieldStore, StoredValuesOutOfRangeFallBack) {
    test::FieldFixture field;
    SaveStore& save = field.engine.save();
    save.set_int("KeyGold_0", 1000000000);
    save.set_int("KeyStoryOldMap_0", 99);
    save.set_int("KeyImportantGetShip_0", 9);
    save.set_string("KeyInfoText_0", "NOT_A_KEY");
    save.set_int("EpicRod_0", 40);
    // A string under a key that is read as a number covers a wrong type, not just a wrong range.
    save.set_string("EpicNife_0", "iron");
    save.set_int("EpicDres_0", -7);
    GameUiController& ui = field.Start();
    EXPECT_EQ(ui.PUB_GetGold(), Common::PRM_MAX_GOLD);
    // Opaque red is the colour of the gold label once the amount stands at its maximum.
    EXPECT_EQ(field.Find("GoldText").get_component<Text>()->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ui.PUB_GetKEY_STORY_OLDMAP(), EN_ISLANDNUM::FIRSTISLAND);
    EXPECT_EQ(ui.PUB_GetShipKey(), 0);
    EXPECT_EQ(ui.m_ShipBtn.m_Name->text(), GameUiController::SHIP_UNKNOWN);
    EXPECT_EQ(ui.m_InfoText->text(), Localize::GetMes(EN_STR_KEY_INFO::INFO_CP1_1));
    // The fallbacks differ: the rod returns to index 0, the other two to -1.
    EXPECT_EQ(ui.PUB_Get_Rod(), 0);
    EXPECT_EQ(ui.PUB_Get_Nife(), -1);
    EXPECT_EQ(ui.PUB_Get_Dress(), -1);
}

TEST(FieldStore, GoodStoredValuesAreLoaded) {
    test::FieldFixture field;
    SaveStore& save = field.engine.save();
    save.set_int("KeyGold_0", -40);  // damaged: no gold below nothing
    save.set_int("KeyStoryOldMap_0", 3);
    save.set_int("KeyImportantGetShip_0", 2);
    // Stored indexes count from 0 and sprite names from 1, so rod 3 shows r04 and food 4 shows
    // f05. The food count is kept under a key holding the same index, here FISHFOOD4.
    save.set_int("EpicRod_0", 3);
    save.set_int("EpicFood_0", 4);
    save.set_int("KeyItemNumFISHFOOD4_0", 7);
    GameUiController& ui = field.Start();
    EXPECT_EQ(ui.PUB_GetGold(), 0);
    EXPECT_EQ(ui.PUB_GetKEY_STORY_OLDMAP(), EN_ISLANDNUM::MITURIN);
    EXPECT_EQ(ui.m_ShipBtn.m_Name->text(), Localize::Get(EN_STR_KEY_UI::BTN_SHIP_ON));
    EXPECT_EQ(ui.m_MoveRodImg->sprite(), "items/rods/r04_horn");
    EXPECT_EQ(ui.m_FishRodImg->sprite(), "items/rods/r04_horn");
    EXPECT_EQ(ui.m_FishFoodImg->sprite(), "items/foods/f05_sp_tunoebi");
    EXPECT_EQ(ui.m_MoveFoodNum->text(), "x7");
    EXPECT_FLOAT_EQ(ui.PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME), 2.0f);
    EXPECT_FLOAT_EQ(ui.PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN), 3.0f);
    EXPECT_FLOAT_EQ(ui.PUB_GetLoadTime(Common::EN_KIND_LOADTIME::KIND_LOADTIME_APPWAKE), 0.0f);
}

TEST(FieldStore, TheDressMigrationRunsOnceForOldSaves) {
    struct Case {
        int frogs;
        int dresses;
    };
    // The pairs sit on both sides of the steps: one frog already gives a dress, three still give
    // one, five give two and seven give three.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{5, 2}, Case{7, 3}}) {
        SCOPED_TRACE(c.frogs);
        test::FieldFixture field;
        field.engine.save().set_int("KeyImportantGoldFrog_GIVE_0", c.frogs);
        field.Start();
        EXPECT_TRUE(field.engine.save().get_bool("KeyBugFix1", false));
        // Dresses are given from index 0 upwards. With five frogs, dresses 0 and 1 must read 1,
        // and 2 and 3 must read 0.
        for (int dress = 0; dress < 4; ++dress)
            EXPECT_EQ(field.SlotInt("KeyItemNumDRESS" + std::to_string(dress), 0), dress < c.dresses ? 1 : 0)
                << dress;
        // The next start finds the flag set and gives nothing again.
        field.engine.save().set_int("KeyItemNumDRESS0_0", 0);
        // Starting again on the same fixture reuses its save. The count was zeroed first because a
        // leftover 1 could not be told from a second gift.
        field.Start();
        EXPECT_EQ(field.SlotInt("KeyItemNumDRESS0", 0), 0);
    }
}

TEST(FieldStore, TheInformationLabelKeepsItsKeyAndScrolls) {
    test::FieldFixture field;
    GameUiController& ui = field.Start();
    ui.PUB_UPDInfomationLabelText(EN_STR_KEY_INFO::INFO_CP2_1);
    // The save holds the key's name, not the translated text, so the next start can look the text
    // up again.
    EXPECT_EQ(field.engine.save().get_string("KeyInfoText_0", ""), "INFO_CP2_1");
    const std::string shown = Localize::GetMes(EN_STR_KEY_INFO::INFO_CP2_1);
    EXPECT_EQ(ui.m_InfoText->text(), shown);
    Object& label = ui.m_InfoText->object();
    const float width = ui.m_InfoText->preferred_size().x;
    EXPECT_FLOAT_EQ(label.rect()->size_delta.x, width);
    // The starting position depends on the text width: a label 400 wide starts at x = 700 - 200 =
    // 500. A second later x must be smaller, so the label moves left.
    EXPECT_FLOAT_EQ(label.rect()->anchored_position.x, width / 2 + 300);
    field.engine.run_seconds(1.0);
    EXPECT_LT(label.rect()->anchored_position.x, width / 2 + 300);

    GameUiController& next = field.Start();
    EXPECT_EQ(next.m_InfoText->text(), shown);
}

TEST(FieldStore, ThePeriodicFlushReachesTheDiskEverySaveInterval) {
    gb::test::TempFolder folder;
    // The store is declared before the fixture because locals are destroyed in reverse order, and
    // the engine holds a pointer to it. It must also be set before Start, so that the controller
    // works on this store.
    SaveStore store(folder / "save.json");
    test::FieldFixture field;
    field.engine.set_save_store(&store);
    GameUiController& ui = field.Start();
    ui.PUB_UPDGold(77);
    // A second store is loaded from the file on each call, so it sees what was flushed and not
    // what the first store holds in memory. It gives -1 while the key is not on disk.
    const auto on_disk = [&folder] {
        SaveStore disk(folder / "save.json");
        disk.load();
        return disk.get_int("KeyGold_0", -1);
    };
    // A hundred times faster, so a frame is 2 s of game time and twenty minutes pass in few frames.
    field.engine.clock().set_time_scale(100.0f);
    // Adding 0.5 before the cast rounds to the nearest frame: 8 s gives 4 frames.
    const auto frames_for = [](double game_seconds) { return static_cast<int>(game_seconds / 2.0 + 0.5); };
    // Stopping 4 s short of the interval shows that nothing is written early. The next 8 s end 4 s
    // past it, leaving a margin of two frames on either side.
    field.engine.run_frames(frames_for(Common::SAVE_TIME_INTERVAL - 4.0));
    EXPECT_EQ(on_disk(), -1);
    field.engine.run_frames(frames_for(8.0));
    // PUB_UPDGold adds to the balance: 200 at the start plus 77 gives 277, and one more gives 278
    // at the next flush.
    EXPECT_EQ(on_disk(), 277);
    ui.PUB_UPDGold(1);
    field.engine.run_frames(frames_for(Common::SAVE_TIME_INTERVAL));
    EXPECT_EQ(on_disk(), 278);
}

}  // namespace
}  // namespace gb::game
