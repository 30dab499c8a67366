// Switching between walking and fishing: the bars fold and unfold, a press during a slide only
// sounds the waiting tone, and the buttons end where they started.
#include <gtest/gtest.h>

#include "tests/game/field_fixture.h"

namespace gb::game {
namespace {

// Steps the clock through a change of mode and compares mode, sounds, visibility and button
// positions with the settled layout. The player mode changes at the press itself, while the bars
// follow in two slides, the old one folding and then the new one unfolding. m_DoWaite stays set
// until the second slide ends, and presses made before that change nothing but the sound list.
TEST(FieldModes, FishModeSlidesTheBarsAndRefusesPressesWhileTheySlide) {
    test::FieldFixture field;
    GameUiController& ui = field.StartAndSettle();
    const float map_x = field.X("MoveModeBtns/MapBtn");
    const float ship_x = field.X("MoveModeBtns/ShipBtn");
    EXPECT_TRUE(field.Find("MoveModeBtns").active_self());
    EXPECT_FALSE(field.Find("FishModeBtns").active_self());

    field.Press("GameUiController.BTN_MV_FishMode");
    EXPECT_TRUE(ui.m_DoWaite);
    EXPECT_TRUE(field.Played("E08_FISH_MODE"));
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::FISH);
    // Drops the sound of the accepted press, so that the exact comparison below sees just the two
    // refused ones.
    field.sounds.clips.clear();
    ui.BTN_MV_FishMode();
    ui.BTN_FS_MoveMode();
    EXPECT_EQ(field.sounds.clips, (std::vector<std::string>{"E14_GUI_WAITE", "E14_GUI_WAITE"}));
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::FISH);

    field.engine.run_seconds(0.32);  // the move bar has folded inward
    // Folding inward moves the two buttons by the same distance in opposite directions, the map
    // button by +SLIDE_X and the ship button by -SLIDE_X.
    EXPECT_FLOAT_EQ(field.X("MoveModeBtns/MapBtn"), map_x + FieldButtonBar::SLIDE_X);
    EXPECT_FLOAT_EQ(field.X("MoveModeBtns/ShipBtn"), ship_x - FieldButtonBar::SLIDE_X);
    EXPECT_FALSE(field.Find("MoveModeBtns").active_self());
    EXPECT_TRUE(field.Find("FishModeBtns").active_self());
    EXPECT_TRUE(ui.m_DoWaite);
    field.engine.run_seconds(0.32);  // the fish bar has unfolded into the places of the layout
    EXPECT_FALSE(ui.m_DoWaite);
    EXPECT_FLOAT_EQ(field.X("FishModeBtns/FixBtn"), map_x);
    EXPECT_FLOAT_EQ(field.X("FishModeBtns/EsaBtn"), ship_x);

    field.Press("GameUiController.BTN_FS_MoveMode");
    EXPECT_TRUE(field.Played("E18_MOVE_MODE"));
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::MOVE);
    // Long enough for both slides, which were stepped separately above at 0.32 seconds each.
    field.engine.run_seconds(0.7);
    EXPECT_FALSE(ui.m_DoWaite);
    EXPECT_TRUE(field.Find("MoveModeBtns").active_self());
    EXPECT_FALSE(field.Find("FishModeBtns").active_self());
    EXPECT_FLOAT_EQ(field.X("MoveModeBtns/MapBtn"), map_x);
    EXPECT_FLOAT_EQ(field.X("MoveModeBtns/ShipBtn"), ship_x);
}

TEST(FieldModes, LeavingFishingWhileTheFloatIsOutIsRefused) {
    test::FieldFixture field;
    GameUiController& ui = field.StartAndSettle();
    ui.BTN_MV_FishMode();
    field.engine.run_seconds(0.7);
    // Set by hand, so no cast has to be played. Unlike a press during a slide, this refusal
    // happens with m_DoWaite clear and must leave it clear.
    ui.m_FishWaite = true;
    field.sounds.clips.clear();
    ui.BTN_FS_MoveMode();
    EXPECT_EQ(field.sounds.clips, (std::vector<std::string>{"E14_GUI_WAITE"}));
    EXPECT_FALSE(ui.m_DoWaite);
    EXPECT_EQ(ui.PUB_GetPlayerMode(), EN_PRM_MODE::FISH);
    EXPECT_TRUE(field.Find("FishModeBtns").active_self());
}

TEST(FieldModes, TheMenuButtonCanBeBlocked) {
    test::FieldFixture field;
    GameUiController& ui = field.StartAndSettle();
    ui.PUB_ControlRadyBtn(false);
    // The name fades rather than jumps, so its alpha is compared after a short run.
    field.engine.run_seconds(0.2);
    EXPECT_FALSE(ui.m_MenuBtn.m_Button->interactable());
    EXPECT_FLOAT_EQ(ui.m_MenuBtn.m_Name->alpha(), GameUiController::DIM_ALPHA);
    ui.PUB_ControlRadyBtn(true);
    field.engine.run_seconds(0.2);
    EXPECT_TRUE(ui.m_MenuBtn.m_Button->interactable());
    EXPECT_FLOAT_EQ(ui.m_MenuBtn.m_Name->alpha(), 1.0f);
}

}  // namespace
}  // namespace gb::game
