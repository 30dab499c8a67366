/*
 * Sends real key events to the title and checks that one press of Escape takes back one layer:
 * first a settings panel, then the window, or the update notice by itself. The tests judge the
 * effect by which windows are open and which buttons can be reached afterwards.
 */
#include <gtest/gtest.h>

#include "engine/services/fake_backend.h"
#include "tests/game/title_fixture.h"

namespace gb::game {
namespace {

using test::TitleFixture;

// A returning player's title: a press of Escape goes to one back button, the topmost.
struct KeysFixture : TitleFixture {
    KeysFixture() { Save().set_int("isFirst", 1); }
    // The frame between the two events lets the press be handled before the release arrives. The
    // wait of 1 s is longer than the 0.8 s given to the window's slide.
    void Escape() {
        engine.keyboard().push(Key::Escape, true);
        engine.run_frame();
        engine.keyboard().push(Key::Escape, false);
        engine.run_seconds(1.0);  // every slide it started is over
    }
    // Builds the scene itself, so it can be called once per fixture and only after the save is set
    // up.
    void OpenSettingsPanel(const std::string& handler) {
        StartAndSettle();
        Press("TitleConfigWindow.Open");
        engine.run_seconds(0.8);
        Press("TitleConfigWindow." + handler);
        engine.run_seconds(0.25);
    }
};

TEST(TitleKeys, EscapeOnAPanelGoesBackToTheListAndOnlyTheNextOneClosesTheWindow) {
    for (const char* panel : {"BTN_SoundSetting", "BTN_Delete"}) {
        SCOPED_TRACE(panel);
        KeysFixture title;
        title.OpenSettingsPanel(panel);
        // The list must be blocked while the panel is in front; otherwise finding it reachable
        // after Escape would prove nothing.
        ASSERT_FALSE(title.Reachable("TitleConfigWindow.BTN_LangSetting"));

        title.Escape();
        EXPECT_TRUE(title.WindowOpen("TitleConfigWindow"));
        EXPECT_TRUE(title.Reachable("TitleConfigWindow.BTN_LangSetting"));  // the list is back

        title.Escape();
        EXPECT_FALSE(title.WindowOpen("TitleConfigWindow"));
        EXPECT_TRUE(title.Reachable("AdmobManager.BTN_ShowInterstitial"));
    }
}

TEST(TitleKeys, TheUpdateNoticeAnswersEscapeAsLater) {
    KeysFixture title;
    title.StartAndSettle();
    title.backend->answer_login(Answer<LoginResult>::success({true}));
    title.engine.run_frame();
    // Version 2 is newer than the fixture's 1.9, so this answer opens the notice.
    title.backend->answer_title_data(Answer<TitleData>::success({{"AndroidVersion", "2"}}));
    title.engine.run_frame();
    ASSERT_TRUE(title.WindowOpen("UpdateWindow"));
    title.Escape();
    EXPECT_FALSE(title.WindowOpen("UpdateWindow"));
    EXPECT_TRUE(title.opened_links.empty());  // Later, not Update
}

}  // namespace
}  // namespace gb::game
