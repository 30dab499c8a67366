#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/game/title_fixture.h"

namespace gb::game {
namespace {

using test::TitleFixture;

// A returning player's title; taps last a tenth of a second, as a finger's do.
// A tap during a slide is not taken: the button does not go down and nothing happens.
struct SlideFixture : TitleFixture {
    SlideFixture() {
        Save().set_int("isFirst", 1);
        StartAndSettle();
    }
    // Where a tap on the button bound to the handler lands now, moving or not.
    Vec2 ScreenPointOf(const std::string& handler) {
        const std::vector<PressCandidate> found = engine.ui().press_candidates(handler);
        EXPECT_EQ(found.size(), 1u) << handler;
        return found.empty() ? Vec2{} : engine.ui().canvas_to_screen(found.front().canvas_point);
    }
    // A finger down on the button where it is now and up again after `hold` seconds.
    void Tap(const std::string& handler, double hold) {
        const Vec2 at = ScreenPointOf(handler);
        engine.ui().push_pointer({0, PointerPhase::Down, at});
        if (hold > 0.0) engine.run_seconds(hold);
        engine.ui().push_pointer({0, PointerPhase::Up, at});
        engine.run_frame();
    }
    float PanelX(const std::string& panel) { return Anchored(panel).x; }
};

TEST(TitleSlides, ATapWhileTheWindowSlidesInIsNotTakenAndOneAtRestActs) {
    SlideFixture title;
    int downs = 0;
    title.Find<Button>("ListSoundBtn").on_pointer_down().add([&] { ++downs; }, "Test.Down");
    title.Press("TitleConfigWindow.Open");
    title.engine.run_seconds(0.3);  // the main panel is still coming down
    title.Tap("TitleConfigWindow.BTN_SoundSetting", 0.1);
    title.engine.run_seconds(1.0);
    EXPECT_EQ(downs, 0) << "the button took the tap";
    EXPECT_EQ(title.PanelX("SoundPanel"), TitleConfigWindow::PANEL_OUT_X);

    title.Tap("TitleConfigWindow.BTN_SoundSetting", 0.1);
    EXPECT_EQ(downs, 1);
    title.engine.run_seconds(0.3);
    EXPECT_EQ(title.PanelX("SoundPanel"), 0.0f);
}

TEST(TitleSlides, OnceTheListChoseAPanelItTakesNoOtherChoiceUntilItIsBack) {
    SlideFixture title;
    title.Press("TitleConfigWindow.Open");
    title.engine.run_seconds(0.8);
    title.Press("TitleConfigWindow.BTN_SoundSetting");
    title.engine.run_seconds(0.05);  // within the list's 0.2 s slide
    title.Tap("TitleConfigWindow.BTN_LangSetting", 0.0);
    title.engine.run_seconds(0.5);
    EXPECT_EQ(title.PanelX("SoundPanel"), 0.0f);
    EXPECT_EQ(title.PanelX("LangPanel"), TitleConfigWindow::PANEL_OUT_X);

    // Back on the list, the other choice is taken.
    title.Press("TitleConfigWindow.BTN_Back");
    title.engine.run_seconds(0.3);
    title.Press("TitleConfigWindow.BTN_LangSetting");
    title.engine.run_seconds(0.3);
    EXPECT_EQ(title.PanelX("LangPanel"), 0.0f);
    EXPECT_EQ(title.PanelX("SoundPanel"), TitleConfigWindow::PANEL_OUT_X);
}

}  // namespace
}  // namespace gb::game
