/*
 * Starts the field scene and points the controller's links at recorders, so that a test can press
 * a button and read from one shared trace which components were called. StartWired comes first,
 * because the links and the three recorder pointers are set there. After that a test acts through
 * the controller or the engine's UI and checks the trace, the sounds or what is visible.
 */
#pragma once
// The game scene with every component the check button and the answer buttons reach stood in
// for by a recorder, all writing into one trace.
#include "engine/ui/joystick.h"
#include "tests/game/field_fixture.h"
#include "tests/game/link_recorder.h"

namespace gb::game::test {

class SelectFixture : public FieldFixture {
public:
    // The scene must have settled before its controller can be rewired. The frame at the end lets
    // the recorders join the running scene, and the sounds are cleared last so that a test hears
    // just what it caused itself.
    GameUiController& StartWired() {
        GameUiController& controller = StartAndSettle();
        controller.m_RestWindow = &AddRecorder(engine, trace, "Rest", {"PUB_Open", "PUB_OpenSelect"});
        controller.m_DayNightManager = &AddRecorder(engine, trace, "Clock", {}, {"PUB_Set_Flag_StopTime"});
        controller.m_MessageManager = &AddRecorder(engine, trace, "Message", {"PUB_MessageOff"});
        controller.m_MainShopWindow = &AddRecorder(engine, trace, "Shop", {"PUB_Open", "PUB_SELLWindowOpen"});
        controller.m_ShipMakeWindow = &AddRecorder(engine, trace, "ShipMake", {"PUB_Open"});
        controller.m_RodMakeWindow = &AddRecorder(engine, trace, "RodMake", {"PUB_Open"});
        controller.m_FoodMakeWindow = &AddRecorder(engine, trace, "FoodMake", {"PUB_Open"});
        controller.m_ItemBoxWindow = &AddRecorder(engine, trace, "ItemBox", {"PUB_Open"});
        controller.m_FlogCollector = &AddRecorder(engine, trace, "Frog", {}, {"PUB_SELECTBUTTON"});
        controller.m_StorySubManager =
            &AddRecorder(engine, trace, "Sub", {"NG_Do_EVSUB_HOLE"}, {"PUB_DoSubEvKey"});
        controller.m_CaptenShipMoveManager =
            &AddRecorder(engine, trace, "Capten", {}, {"PUB_CaptenTalk", "PUB_CaptenShipMove"});
        // The story engine itself is not linked: the controller switches the joystick.
        story =
            &AddRecorder(engine, trace, "Story",
                         {"PUB_StorySeq", "PUB_StorySeq_NextCp", "PUB_StorySeq_BACK", "PUB_StorySeq_BACK2"},
                         {"Change_Joystick"});
        pep = &AddRecorder(engine, trace, "Pep",
                           {"PUB_Talk", "PUB_Shop", "PUB_INN", "PUB_ShipShop", "PUB_RodShop", "PUB_FoodShop",
                            "PUB_ItemBoxShop", "PUB_Yusha", "PUB_FlogCollector"},
                           {"PUB_Exit", "PUB_CpuNameActive"});
        chest = &AddRecorder(engine, trace, "Chest", {"PUB_ChestOpen", "PUB_LockChestOpen"});
        engine.run_frame();
        sounds.clips.clear();
        return controller;
    }

    // Visibility is asked of the whole hierarchy, so an active object under a hidden parent counts
    // as hidden.
    bool JoystickShown() { return Find("Floating Joystick").active_in_hierarchy(); }
    bool Shown(const std::string& path) { return Find(path).active_in_hierarchy(); }
    // Expects exactly one button with this handler. A different number marks the test as failed
    // without stopping it: with none the answer is NotVisible, with several it is the status of
    // the first.
    gb::PressStatus PressStatus(const std::string& handler) {
        const auto candidates = engine.ui().press_candidates(handler);
        EXPECT_EQ(candidates.size(), 1u) << handler;
        return candidates.empty() ? gb::PressStatus::NotVisible : candidates.front().status;
    }

    LinkTrace trace;
    // These three stay null until StartWired has run. The engine owns the recorders; the pointers
    // are for tests to hand them on.
    LinkRecorder* story = nullptr;
    LinkRecorder* pep = nullptr;
    LinkRecorder* chest = nullptr;
};

}  // namespace gb::game::test
