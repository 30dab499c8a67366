/*
 * Works the title's settings window through button presses and checks the result in the save, on
 * labels and meters, in the device and among the opened links. Each test fills the save before
 * OpenSettings builds the scene, so the title and the window start from those values. OpenSettings
 * must come before OpenPanel, because the panel buttons belong to the open window. Engine time is
 * run after a press wherever a slide has to finish before positions or further buttons are used.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localize.h"
#include "tests/game/title_fixture.h"
#include "tests/support/temp_folder.h"

namespace gb::game {
namespace {

using test::TitleFixture;

// A returning player's title with the settings window open.
struct ConfigFixture : TitleFixture {
    // Runs before the scene is built, so isFirst = 1 keeps the character maker closed and the
    // settings button stays free to press. Language 1 is English and 0 is Japanese.
    explicit ConfigFixture(int lang = 1) {
        Save().set_int("isFirst", 1);
        Save().set_int("KeyLANG", lang);
    }
    // Press fails the test when the button cannot be reached, so the window gets 0.8 s to arrive
    // before a panel is chosen.
    void OpenSettings() {
        StartAndSettle();
        Press("TitleConfigWindow.Open");
        engine.run_seconds(0.8);
    }
    // Takes the handler name without its window prefix and needs OpenSettings first. The 0.25 s
    // let the panel finish sliding in.
    void OpenPanel(const std::string& handler) {
        Press("TitleConfigWindow." + handler);
        engine.run_seconds(0.25);
    }
    TitleConfigWindow& Config() { return Find<TitleConfigWindow>("TitleConfigWindow"); }
    // Keeps the order of the meters and compares colours exactly: any colour other than ON_COLOR
    // counts as unlit. Level 4 of 5 gives four times true, then false.
    std::vector<bool> Lit(const std::vector<Image*>& meters) {
        std::vector<bool> lit;
        for (const Image* m : meters)
            lit.push_back(m->color() == TitleConfigWindow::ON_COLOR);
        return lit;
    }
};

// Both ends of the 0 to 5 range are tried with one press too many, and label, save, meters and
// source volume must agree afterwards.
TEST(TitleConfig, VolumesStopAtTheirEndsAndStillWriteTheStep) {
    ConfigFixture title;
    title.Save().set_int("KeyBGM", 4);
    title.OpenSettings();
    title.OpenPanel("BTN_SoundSetting");
    EXPECT_EQ(title.Find<Text>("BGMText").text(), "BGM : 4");
    EXPECT_EQ(title.Lit(title.Config().m_BgmMaters), (std::vector<bool>{true, true, true, true, false}));

    // The first press goes from 4 to 5; the second meets the upper end and must leave 5
    // everywhere.
    for (int i = 0; i < 2; ++i)
        title.Press("TitleConfigWindow.BTN_SND_BgmRigth");
    EXPECT_EQ(title.Find<Text>("BGMText").text(), "BGM : 5");
    // The fallback of -1 lies outside the range, so a key that was never written cannot pass as a
    // valid level.
    EXPECT_EQ(title.Save().get_int("KeyBGM", -1), 5);
    EXPECT_EQ(title.Lit(title.Config().m_BgmMaters), std::vector<bool>(5, true));
    // Level 5 is full volume, 1.0, and level 0 further down is 0.0.
    EXPECT_FLOAT_EQ(title.Find<AudioSource>("BGMSource").volume(), 1.0f);

    // "KeySE" was never written: it starts at 3, and the fourth step down is refused at 0.
    for (int i = 0; i < 4; ++i)
        title.Press("TitleConfigWindow.BTN_SND_SeLeft");
    EXPECT_EQ(title.Find<Text>("SEText").text(), "SE : 0");
    // With 0 as the fallback a missing key would look like a stored 0; -1 tells them apart.
    EXPECT_EQ(title.Save().get_int("KeySE", -1), 0);
    EXPECT_EQ(title.Lit(title.Config().m_SeMaters), std::vector<bool>(5, false));
    EXPECT_FLOAT_EQ(title.Find<AudioSource>("SESource").volume(), 0.0f);
}

// The choice is saved while the panel is open, but the render scale follows only on the way back
// to the list. Each way out gets a fresh fixture, so the first round's scale cannot leak into the
// second.
TEST(TitleConfig, ANewImageQualityTakesEffectOnlyWhenThePlayerGoesBack) {
    for (const bool back : {true, false}) {
        SCOPED_TRACE(back ? "back" : "complete");
        ConfigFixture title;
        title.OpenSettings();
        // With no KeyIMGQ stored the quality starts at 1, which is scale 0.85; one step right
        // makes it 2, which is scale 1.0.
        EXPECT_FLOAT_EQ(title.device->render_scale(), 0.85f);
        title.OpenPanel("BTN_ImageSetting");
        title.Press("TitleConfigWindow.BTN_IMG_Right");
        title.engine.run_seconds(0.1);
        EXPECT_EQ(title.Save().get_int("KeyIMGQ", -1), 2);
        EXPECT_EQ(title.Anchored("ImageHiText"), TitleConfigWindow::CENTER_POS);
        // The save already holds 2 here while the device still runs at the old scale.
        EXPECT_FLOAT_EQ(title.device->render_scale(), 0.85f);
        title.Press(back ? "TitleConfigWindow.BTN_Back" : "TitleConfigWindow.BTN_Complete");
        EXPECT_FLOAT_EQ(title.device->render_scale(), back ? 1.0f : 0.85f);
    }
}

// The stored 9 is read as 1, and two steps left go from 1 to 0 and then round to 2.
TEST(TitleConfig, TheQualityCarouselWrapsAndADamagedSettingReadsAsMiddle) {
    ConfigFixture title;
    title.Save().set_int("KeyIMGQ", 9);
    title.OpenSettings();
    // Index 1 is the middle quality, so an out-of-range value is not clamped to the nearest end,
    // which would give 2.
    EXPECT_EQ(title.Config().m_ImgQua, 1);
    title.OpenPanel("BTN_ImageSetting");
    title.Press("TitleConfigWindow.BTN_IMG_Left");
    // The test runs no time between the two presses, so the wrap has to work without waiting for
    // the first slide.
    title.Press("TitleConfigWindow.BTN_IMG_Left");
    title.engine.run_seconds(0.1);
    EXPECT_EQ(title.Save().get_int("KeyIMGQ", -1), 2);
    // With 2 chosen the high label is in the centre, the middle one a place to the left and the
    // low one two places to the left.
    EXPECT_EQ(title.Anchored("ImageLowText"), TitleConfigWindow::DEEP_LEFT_POS);
    EXPECT_EQ(title.Anchored("ImageMdlText"), TitleConfigWindow::LEFT_POS);
}

// Starts in Japanese, so one step right reaches English and a second one returns to 0.
TEST(TitleConfig, ChangingTheLanguageStoresItAndRelabelsTheWindowAndTheTitle) {
    ConfigFixture title(0);
    title.OpenSettings();
    EXPECT_EQ(title.Find<Text>("ConfTitleText").text(), "設定");
    // The contact panel's captions and the credits are table texts like every other label.
    const char* const tabled[] = {"SocialBtnText", "ChatBtnText", "CleditText"};
    // The same Text objects are relabelled later, so their Japanese words are copied into strings
    // before the language changes.
    std::vector<std::string> japanese;
    for (const char* name : tabled)
        japanese.push_back(title.Find<Text>(name).text());
    title.OpenPanel("BTN_LangSetting");
    title.Press("TitleConfigWindow.BTN_LNG_Right");
    title.engine.run_seconds(0.1);
    EXPECT_EQ(title.Save().get_int("KeyLANG", -1), 1);
    EXPECT_EQ(title.Find<Text>("ConfTitleText").text(), "Settings");
    EXPECT_EQ(title.Find<Text>("TapToStartText").text(), "Tap to Start");
    for (size_t i = 0; i < std::size(tabled); ++i) {
        EXPECT_NE(title.Find<Text>(tabled[i]).text(), japanese[i]) << tabled[i];
        // Without this check an empty Japanese label would make the comparison above pass for the
        // wrong reason.
        EXPECT_FALSE(japanese[i].empty()) << tabled[i];
    }
    // The logos belong to the title behind the window, so the change must reach beyond the window
    // itself.
    EXPECT_TRUE(title.Visible("Logo_EN"));
    EXPECT_FALSE(title.Visible("Logo_JP"));
    EXPECT_EQ(title.Anchored("LangText_EN"), TitleConfigWindow::CENTER_POS);
    EXPECT_EQ(title.Anchored("LangText_JP"), TitleConfigWindow::LEFT_POS);
    // From the last language, right wraps to the first.
    title.Press("TitleConfigWindow.BTN_LNG_Right");
    EXPECT_EQ(title.Save().get_int("KeyLANG", -1), 0);
}

TEST(TitleConfig, ContactLinksFollowTheLanguageAndTheMailIsPercentEncoded) {
    // The expected subjects are UTF-8 bytes written as %XX, with a space as %20 and not as a plus
    // sign. Adjacent literals join into one string, so a break inside an escape such as %90 leaves
    // no gap.
    const std::string subject_en =
        "%E3%80%8CGillbound%20RPG%E3%80%8D%E3%81%AB%E9%96%A2%E3%81%99%E3%82%8B%E3%81%8A%E5%95%8F%E3%81%84%E5%"
        "90%88"
        "%E3%82%8F%E3%81%9B";
    const std::string subject_jp =
        "%E3%80%8C%E3%82%AE%E3%83%AB%E3%83%90%E3%82%A6%E3%83%B3%E3%83%89%E3%80%8D%E3%81%AB%E9%96%A2%E3%81%99%"
        "E3%82"
        "%8B%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B";
    for (const int lang : {0, 1}) {
        SCOPED_TRACE(lang);
        ConfigFixture title(lang);
        title.OpenSettings();
        title.OpenPanel("BTN_Contact");
        title.Press("TitleConfigWindow.BTN_CNT_Mail");
        title.Press("TitleConfigWindow.BTN_CNT_Twitter");
        title.Press("TitleConfigWindow.BTN_CNT_Discord");
        // Links are recorded in the order of the presses, and comparing the whole list also rules
        // out an extra one. The body carries the fixture's app version, 1.9, with its colon as
        // %3A; the social page is the same in both languages.
        EXPECT_EQ(title.opened_links,
                  (std::vector<std::string>{"mailto:support@example.com?subject=" +
                                                (lang == 1 ? subject_en : subject_jp) + "&body=Ver%3A1.9",
                                            "https://example.com/gillbound/social",
                                            lang == 0 ? "https://example.com/gillbound/chat/ja"
                                                      : "https://example.com/gillbound/chat/en"}));
    }
}

TEST(TitleConfig, DeletingAllDataNeedsTwoConfirmationsAndKeepsTheLanguageAndANewSave) {
    ConfigFixture title(1);
    // Gold and hair are progress that must go, while the identifier sits in the preferences,
    // outside the save.
    title.Save().set_int("KeyGold_0", 5000);
    title.Save().set_int("KeySkinHair", 3);
    title.engine.preferences().set_string("CUSTOM_ID_SAVE_KEY", "kept");
    title.OpenSettings();
    title.OpenPanel("BTN_Delete");
    title.Press("TitleConfigWindow.BTN_Delete1");
    // The second confirmation has to slide in before its button can be pressed.
    title.engine.run_seconds(0.25);
    EXPECT_EQ(title.Save().get_int("KeyGold_0", 0), 5000);  // nothing happens before the second yes
    title.Press("TitleConfigWindow.BTN_Delete2");
    title.engine.run_seconds(0.25);

    // Copied into an ordered map so that the whole save can be compared at once: a leftover such
    // as KeySkinHair would fail the test as surely as a missing key. Gold is back at the starting
    // 200, and isFirst stays 1.
    std::map<std::string, SaveValue> kept(title.Save().values().begin(), title.Save().values().end());
    EXPECT_EQ(kept, (std::map<std::string, SaveValue>{{"KeyAdsMode", SaveValue{true}},
                                                      {"KeyGold_0", SaveValue{int32_t{200}}},
                                                      {"KeyItemNumROD0_0", SaveValue{int32_t{1}}},
                                                      {"KeyLANG", SaveValue{int32_t{1}}},
                                                      {"isFirst", SaveValue{int32_t{1}}}}));
    // Keeping the identifier lets the next start log in to the same account instead of creating
    // one.
    EXPECT_EQ(title.engine.preferences().get_string("CUSTOM_ID_SAVE_KEY", ""), "kept");
    EXPECT_EQ(title.Find<Text>("DeleteMes3Text").text(),
              "Your data was deleted.\nStart again from the title.");
    title.Press("TitleConfigWindow.BTN_Back");
    title.engine.run_seconds(0.25);
    // An x of 0 is the shown position, so the list is back and the confirmation is parked outside.
    EXPECT_EQ(title.Anchored("ConfigPanel").x, 0.0f);
    EXPECT_EQ(title.Anchored("DeletePanel2").x, TitleConfigWindow::PANEL_OUT_X);
}

// The number picks the confirmation to cancel; the second can only be reached by saying yes to the
// first.
TEST(TitleConfig, CancellingEitherConfirmationDeletesNothingAndParksThePanels) {
    for (const int at : {1, 2}) {
        SCOPED_TRACE(at);
        ConfigFixture title;
        title.Save().set_int("KeyGold_0", 5000);
        title.OpenSettings();
        title.OpenPanel("BTN_Delete");
        if (at == 2) {
            title.Press("TitleConfigWindow.BTN_Delete1");
            title.engine.run_seconds(0.25);
        }
        title.Press("TitleConfigWindow.BTN_DeleteCancel" + std::to_string(at));
        title.engine.run_seconds(0.25);
        EXPECT_EQ(title.Save().get_int("KeyGold_0", 0), 5000);
        EXPECT_EQ(title.Anchored("ConfigPanel").x, 0.0f);
        // Both panels are checked in both rounds, because cancelling the second must not leave the
        // first one in view.
        for (const char* panel : {"DeletePanel1", "DeletePanel2"}) {
            EXPECT_EQ(title.Anchored(panel).x, TitleConfigWindow::PANEL_OUT_X) << panel;
        }
        EXPECT_TRUE(title.Reachable("TitleConfigWindow.BTN_Delete"));
    }
}

// Locals are destroyed in reverse order: the fixture with its engine goes first, then the store,
// then the folder holding its file.
TEST(TitleConfig, CompleteSlidesTheWindowAwayClosesItAndFlushesTheStore) {
    gb::test::TempFolder folder;
    SaveStore store(folder / "save.dat");
    ConfigFixture title;
    title.engine.set_save_store(&store);
    // The fixture's constructor wrote isFirst into the store the engine had before, so this store
    // needs its own.
    store.set_int("isFirst", 1);
    title.OpenSettings();
    // Starting the title and opening the window write no file, so the file found after the press
    // comes from Complete.
    EXPECT_FALSE(std::filesystem::exists(folder / "save.dat"));
    title.Press("TitleConfigWindow.BTN_Complete");
    EXPECT_TRUE(std::filesystem::exists(folder / "save.dat"));
    // The save is flushed at the press, while the window stays open until its slide out has ended.
    EXPECT_TRUE(title.WindowOpen("TitleConfigWindow"));
    title.engine.run_seconds(0.8);
    EXPECT_FALSE(title.WindowOpen("TitleConfigWindow"));
    EXPECT_TRUE(title.Reachable("TitleConfigWindow.Open"));
    title.engine.set_save_store(nullptr);
}

}  // namespace
}  // namespace gb::game
