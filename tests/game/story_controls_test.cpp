// The controls a story scene takes: the stick with the day clock, the two bars, the story-
// advance button's block, the hand pointers and the camera's shake.
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/field/fish_area_senser.h"
#include "game/field/game_ui_controller.h"
#include "tests/game/story_fixture.h"

namespace gb::game {
namespace {

using test::StoryFixture;

// Stands in for the day clock: records what it is told.
struct ClockProbe : gb::Component {
    ClockProbe() : Component("DispChangeManager") {
        bind_method_int("PUB_Set_Flag_StopTime", [this](int stop) { stops.push_back(stop != 0); });
    }
    std::vector<bool> stops;
};

TEST(StoryControls, TheStickStopsTheClockWhileItIsAwayUnlessTheScriptHoldsTheClock) {
    StoryFixture f;
    StoryManager& sm = f.Settle();
    auto& clock = f.engine.create_object("DispChangeManager").add_component<ClockProbe>();
    f.ui->m_DayNightManager = &clock;
    sm.Change_Joystick(false);
    EXPECT_FALSE(f.ui->m_FloatingJoystick->object().active_self());
    sm.Change_Joystick(true);
    EXPECT_TRUE(f.ui->m_FloatingJoystick->object().active_self());
    EXPECT_EQ(clock.stops, (std::vector<bool>{true, false}));

    sm.TimeStopFlag_Change_Joystick = true;
    sm.Change_Joystick(false);
    sm.Change_Joystick(true);
    EXPECT_EQ(clock.stops.size(), 2u);

    // The field's own switch (the answers' click blocker) goes through the story too.
    sm.TimeStopFlag_Change_Joystick = false;
    f.ui->PUB_SetActive_SelectMessage(true, 0, false);
    EXPECT_FALSE(f.ui->m_FloatingJoystick->object().active_self());
    EXPECT_EQ(clock.stops.back(), true);
}

TEST(StoryControls, GreyingTheBarsLeavesTheSearchButtonAloneAndTheShipButtonDimmedEitherWay) {
    StoryFixture f;
    StoryManager& sm = f.Settle();
    GameUiController& ui = *f.ui;
    ui.m_SearchBtn.SetInteractable(false);
    sm.PUB_ChangeTabBlock_MoveMode(false);
    sm.ChangeTabBlock_FishMode(false);
    f.engine.run_seconds(0.2);
    for (const FieldBarButton* b : {&ui.m_MenuBtn, &ui.m_MapBtn, &ui.m_ShipBtn, &ui.m_RadyBtn, &ui.m_LodBtn,
                                    &ui.m_EsaBtn, &ui.m_FixBtn, &ui.m_ExitBtn, &ui.m_FishingBtn})
        EXPECT_FALSE(b->m_Button->interactable()) << b->m_Button->object().name();
    EXPECT_FLOAT_EQ(ui.m_MenuBtn.m_Icon->alpha(), StoryManager::DIM_ALPHA);
    EXPECT_FLOAT_EQ(ui.m_RadyBtn.m_Name->alpha(), StoryManager::DIM_ALPHA);
    EXPECT_FLOAT_EQ(ui.m_FishingBtn.m_Name->alpha(), StoryManager::DIM_ALPHA);

    sm.PUB_ChangeTabBlock_MoveMode(true);
    f.engine.run_seconds(0.2);
    EXPECT_TRUE(ui.m_MenuBtn.m_Button->interactable());
    EXPECT_TRUE(ui.m_ShipBtn.m_Button->interactable());
    EXPECT_FALSE(ui.m_SearchBtn.m_Button->interactable());
    EXPECT_FLOAT_EQ(ui.m_SearchBtn.m_Icon->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(ui.m_ShipBtn.m_Icon->alpha(), StoryManager::DIM_ALPHA);
    EXPECT_FLOAT_EQ(ui.m_ShipBtn.m_Name->alpha(), StoryManager::DIM_ALPHA);
    EXPECT_FALSE(ui.m_FishingBtn.m_Button->interactable());
}

// Showing the button for a timed scene leaves it blocked; hiding it clears the block; showing
// its object alone leaves the block as it was.
TEST(StoryControls, TheStoryButtonsBlockFollowsItsSwitchButNotItsObject) {
    StoryFixture f;
    StoryManager& sm = f.Settle();
    sm.Set_StorySeqBtn(true);
    EXPECT_TRUE(sm.m_StorySeqBtn->object().active_self());
    EXPECT_TRUE(sm.m_BlockStorySeqBtnFlag);
    sm.Set_StorySeqBtn(false);
    EXPECT_FALSE(sm.m_StorySeqBtn->object().active_self());
    EXPECT_FALSE(sm.m_BlockStorySeqBtnFlag);
    sm.SetStorySeqBtnObject(true);
    EXPECT_FALSE(sm.m_BlockStorySeqBtnFlag);
    sm.m_BlockStorySeqBtnFlag = true;
    sm.SetStorySeqBtnObject(false);
    EXPECT_TRUE(sm.m_BlockStorySeqBtnFlag);
}

TEST(StoryControls, TheSecondPointerTravelsToItsTargetAndTheShakeStopsOnTime) {
    StoryFixture f;
    StoryManager& sm = f.Settle();
    sm.MoveHandGestureNew(sm.HANDfishpos);
    EXPECT_TRUE(sm.m_HandGesture_new->active_self());
    f.engine.run_seconds(1.1);
    EXPECT_EQ(sm.m_HandGesture_new->rect()->anchored_position, sm.HANDfishpos->rect()->anchored_position);
    sm.HideHandGestures();
    EXPECT_FALSE(sm.m_HandGesture_new->active_self());

    sm.PUB_Camshake_ChangeAmplitudeGainON(StoryManager::GAIN_ONPARA, 0.5f);
    EXPECT_FLOAT_EQ(sm.m_VirtualCamera->noise_amplitude(), StoryManager::GAIN_ONPARA);
    f.engine.run_seconds(0.4);
    EXPECT_FLOAT_EQ(sm.m_VirtualCamera->noise_amplitude(), StoryManager::GAIN_ONPARA);
    f.engine.run_seconds(0.2);
    EXPECT_FLOAT_EQ(sm.m_VirtualCamera->noise_amplitude(), StoryManager::GAIN_OFF);
}

// While the hero rides the captain's ship in a scripted voyage, the island's fishing areas
// ask the story and stay quiet.
TEST(StoryControls, EveryFishingAreaOfTheIslandStaysQuietAboardTheCaptainsShip) {
    StoryFixture f;
    StoryManager& sm = f.Settle();
    std::vector<FishShadowAreaSenser*> areas;
    for (const auto& root : f.engine.roots())
        root->get_components_in_children(areas, true);
    ASSERT_FALSE(areas.empty());
    for (bool aboard : {true, false}) {
        sm.m_FlagCaptenShip = aboard;
        for (const FishShadowAreaSenser* area : areas) {
            ASSERT_TRUE(area->m_IsCaptenShip);
            EXPECT_EQ(area->m_IsCaptenShip(), aboard);
        }
    }
}

}  // namespace
}  // namespace gb::game
