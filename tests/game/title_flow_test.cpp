/*
 * Follows the title from its start to the game scene: language choice, first-start set-up, login,
 * title data and the final fade. Nothing goes past a waiting step by itself: a test answers
 * analytics, then the login, then the title data, and runs a frame after an answer so that the
 * title can act on it. Time limits and fades are checked just before and just after the moment
 * they should end. The save holds progress, while the login identifier is kept in the preferences.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/localize.h"
#include "tests/game/title_fixture.h"
#include "tests/support/log_capture.h"

namespace gb::game {
namespace {

using test::TitleFixture;

constexpr const char* ROD_KEY = "KeyItemNumROD0_0";
constexpr const char* GOLD_KEY = "KeyGold_0";

// Only a valid stored language wins over the device. Device text that means Japanese, with or
// without a region, gives 0 and the other languages tried here give 1.
TEST(TitleFlow, TheFirstStartPicksTheLanguageFromTheDeviceAndAStoredOneIsKept) {
    struct Case {
        const char* device;
        // An empty optional means the key is not written at all, which differs from a stored 0,
        // the valid value for Japanese.
        std::optional<int> stored;
        int expected;
    };
    const Case cases[] = {
        {"en", std::nullopt, 1},
        {"ja", std::nullopt, 0},
        {"ja_JP", std::nullopt, 0},
        {"fr", std::nullopt, 1},
        {"ja", 1, 1},
        {"en", 0, 0},
        {"ja", 7, 0},  // a damaged value is treated as never set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + (c.stored ? " stored " + std::to_string(*c.stored) : ""));
        TitleFixture title(c.device);
        if (c.stored) title.Save().set_int("KeyLANG", *c.stored);
        title.Start();
        // The choice must also be written back, so a missing key shows up as -1.
        EXPECT_EQ(title.Save().get_int("KeyLANG", -1), c.expected);
        EXPECT_EQ(title.Visible("Logo_JP"), c.expected == 0);
        EXPECT_EQ(title.Visible("Logo_EN"), c.expected == 1);
        EXPECT_EQ(title.Find<Text>("TapToStartText").text(),
                  c.expected == 0 ? "タップしてスタート" : "Tap to Start");
    }
}

// Separates what Start writes at once from what waits for analytics: the ads switch is there
// immediately, the starter items only after the answer.
TEST(TitleFlow, AFirstStartWritesTheNewSaveAndOpensTheCharacterMakerASecondLater) {
    TitleFixture title;
    title.Start();
    EXPECT_TRUE(title.Save().get_bool("KeyAdsMode", false));
    EXPECT_FALSE(title.Save().has("isFirst"));  // the set-up waits for analytics

    title.analytics->answer_ready(true);
    // The answer is acted on within this one frame.
    title.engine.run_frame();
    EXPECT_EQ(title.analytics->app_opens(), 1);
    EXPECT_EQ(title.Save().get_int("isFirst", 0), 1);
    EXPECT_EQ(title.Save().get_int(ROD_KEY, 0), 1);
    EXPECT_EQ(title.Save().get_int(GOLD_KEY, 0), 200);
    EXPECT_TRUE(title.Save().get_bool("KeyBugFix1", false));
    EXPECT_EQ(title.device->target_frame_rate(), 50);

    // The two waits add up to 1.1 s, so the window has to open between 0.9 s and 1.1 s after the
    // set-up.
    title.engine.run_seconds(0.9);
    EXPECT_FALSE(title.WindowOpen("CharMakeWindow"));
    title.engine.run_seconds(0.2);
    EXPECT_TRUE(title.WindowOpen("CharMakeWindow"));
}

// Gold of 35 is kept and the rod is not handed out, because isFirst already marks the save as set
// up.
TEST(TitleFlow, ASecondStartGivesNoStarterItemsAgainAndOpensNoCharacterMaker) {
    TitleFixture title;
    title.Save().set_int("isFirst", 1);
    title.Save().set_int(GOLD_KEY, 35);
    // Analytics answers that it is unavailable, so no app open is counted, but the login must not
    // depend on it.
    title.StartAndSettle(false);
    EXPECT_EQ(title.analytics->app_opens(), 0);
    EXPECT_EQ(title.Save().get_int(GOLD_KEY, 0), 35);
    EXPECT_FALSE(title.Save().has(ROD_KEY));
    EXPECT_FALSE(title.Save().has("KeyBugFix1"));
    EXPECT_FALSE(title.WindowOpen("CharMakeWindow"));
    EXPECT_EQ(title.backend->logins().size(), 1u);  // the login happens all the same
}

// An identifier is stored only when the backend confirms that it created the account; otherwise a
// later start could log in to an account belonging to someone else.
TEST(TitleFlow, AFreshIdentifierIsSecretRandomCreatesTheAccountAndIsKeptOnlyOnceCreated) {
    // Capturing starts before the fixture exists, so lines logged while it is set up are searched
    // as well.
    gb::test::LogCapture captured;
    TitleFixture title;
    title.StartAndSettle();
    ASSERT_EQ(title.backend->logins().size(), 1u);
    // Taken as a copy, because the list of logins grows with the next attempt and a reference into
    // it could dangle.
    const LoginRequest first = title.backend->logins()[0];
    EXPECT_TRUE(first.create_account);
    EXPECT_EQ(first.custom_id.size(), 32u);
    // Finding no character outside the permitted set means that all 32 belong to it.
    EXPECT_EQ(first.custom_id.find_first_not_of(TitleManager::ID_CHARACTERS), std::string::npos);
    EXPECT_TRUE(title.WindowOpen("LoadWindow"));

    // Taken by someone else: a new identifier is drawn and nothing is stored.
    title.backend->answer_login(Answer<LoginResult>::success({false}));
    title.engine.run_frame();
    ASSERT_EQ(title.backend->logins().size(), 2u);
    const LoginRequest second = title.backend->logins()[1];
    EXPECT_TRUE(second.create_account);
    EXPECT_NE(second.custom_id, first.custom_id);
    EXPECT_FALSE(title.engine.preferences().has("CUSTOM_ID_SAVE_KEY"));
    // Title data is requested only after a login that was accepted, so the rejected attempt must
    // not ask for it.
    EXPECT_EQ(title.backend->title_data_requests(), 0);

    title.backend->answer_login(Answer<LoginResult>::success({true}));
    title.engine.run_frame();
    EXPECT_EQ(title.engine.preferences().get_string("CUSTOM_ID_SAVE_KEY", ""), second.custom_id);
    // Kept out of the save, the identifier is not lost when the player deletes the save data.
    EXPECT_FALSE(title.Save().has("CUSTOM_ID_SAVE_KEY"));
    EXPECT_EQ(title.backend->title_data_requests(), 1);
    // Neither the rejected nor the accepted identifier may show up in the log.
    EXPECT_EQ(captured.all().find(first.custom_id), std::string::npos);
    EXPECT_EQ(captured.all().find(second.custom_id), std::string::npos);
}

TEST(TitleFlow, AStoredIdentifierIsReusedWithoutCreatingAnAccount) {
    TitleFixture title;
    title.engine.preferences().set_string("CUSTOM_ID_SAVE_KEY", "abc123");
    title.StartAndSettle();
    ASSERT_EQ(title.backend->logins().size(), 1u);
    EXPECT_EQ(title.backend->logins()[0].custom_id, "abc123");
    EXPECT_FALSE(title.backend->logins()[0].create_account);
    // The same answer that made a fresh identifier be drawn again is a normal login here, since no
    // new account was asked for: no second attempt follows and the title data is requested.
    title.backend->answer_login(Answer<LoginResult>::success({false}));
    title.engine.run_frame();
    EXPECT_EQ(title.backend->logins().size(), 1u);
    EXPECT_EQ(title.backend->title_data_requests(), 1);
}

// Each failure swaps the connecting window for the error window, and each retry swaps them back
// and sends another login.
TEST(TitleFlow, ALoginFailureShowsTheErrorWindowAndRetriesCountUntilTheReloadButtonShows) {
    TitleFixture title;
    title.Save().set_int("isFirst", 1);
    title.StartAndSettle();
    EXPECT_FALSE(title.Visible("ReloadBtn"));
    // Retry 1 leaves two logins, a count of 1 and the reload button hidden; retry 2 leaves three
    // logins, a count of 2 and the button shown.
    for (int retry = 1; retry <= 2; ++retry) {
        SCOPED_TRACE(retry);
        title.backend->answer_login(Answer<LoginResult>::failure("offline"));
        title.engine.run_frame();
        EXPECT_TRUE(title.WindowOpen("NetErrorWindow"));
        EXPECT_FALSE(title.WindowOpen("LoadWindow"));
        EXPECT_EQ(title.Find<Text>("NetReloadText").text(), "Retry");

        title.Press("TitleManager.BTN_Reload");
        EXPECT_FALSE(title.WindowOpen("NetErrorWindow"));
        EXPECT_TRUE(title.WindowOpen("LoadWindow"));
        EXPECT_EQ(title.backend->logins().size(), static_cast<size_t>(retry + 1));
        EXPECT_EQ(title.Title().LoginCnt, retry);
        EXPECT_EQ(title.Visible("ReloadBtn"), retry > 1);
    }
    // Closing the error window leaves the title usable.
    title.backend->answer_login(Answer<LoginResult>::failure("offline"));
    title.engine.run_frame();
    title.Press("NetErrorWindow.Close");
    // With the error window closed, both starting the game and trying the login again must be
    // possible.
    EXPECT_TRUE(title.Reachable("AdmobManager.BTN_ShowInterstitial"));
    EXPECT_TRUE(title.Reachable("TitleManager.BTN_Reload"));
}

TEST(TitleFlow, TheUpdateNoticeOpensOnlyForANumericallyNewerVersion) {
    struct Case {
        const char* remote;
        bool notice;
        // Most cases run as 1.9 and leave this out; those about a suffix in the running version
        // set it.
        const char* app = "1.9";
    };
    // A suffix after the numbers ("-rc", "b") is a candidate for those numbers, not unreadable.
    const Case cases[] = {{"1.9", false},       {"1.8", false},        {"1.9.0", false}, {"1.10", true},
                          {"2", true},          {"1.9.1", true},       {"v2", false},    {"1.10-rc", true},
                          {"1.9.0b", false},    {"1.9", true, "1.9-rc"}, {"1.9-rc2", true, "1.9-rc"}};
    // As numbers 1.10 is newer than 1.9, although it sorts earlier as text. 1.9.0 is equal to 1.9,
    // and 1.9.0b comes before it, so neither opens the notice.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.remote) + " over " + c.app);
        TitleFixture title("en", c.app);
        title.StartAndSettle();
        title.backend->answer_login(Answer<LoginResult>::success({true}));
        title.engine.run_frame();
        title.backend->answer_title_data(Answer<TitleData>::success({{"AndroidVersion", c.remote}}));
        title.engine.run_frame();
        EXPECT_EQ(title.WindowOpen("UpdateWindow"), c.notice);
        // The answer ends the connecting state whether or not there is a newer version.
        EXPECT_FALSE(title.WindowOpen("LoadWindow"));
        if (c.notice) {
            title.Press("TitleManager.BTN_Update");
            EXPECT_EQ(title.opened_links, (std::vector<std::string>{"https://example.com/gillbound/store"}));
        }
    }
}

TEST(TitleFlow, TheAdsSwitchFollowsTheTitleDataAndStaysOnWhenItFails) {
    struct Case {
        Answer<TitleData> data;
        bool ads;
    };
    // Only an explicit "0" turns ads off; a missing entry and a failed request both leave them on.
    const Case cases[] = {
        {Answer<TitleData>::success({{"AdsMode", "0"}}), false},
        {Answer<TitleData>::success({{"AdsMode", "1"}}), true},
        {Answer<TitleData>::success({}), true},
        {Answer<TitleData>::failure("down"), true},
    };
    for (const Case& c : cases) {
        TitleFixture title;
        title.StartAndSettle();
        title.backend->answer_login(Answer<LoginResult>::success({true}));
        title.engine.run_frame();
        title.backend->answer_title_data(c.data);
        title.engine.run_frame();
        // The fallback is the opposite of the expected value, so a key that was never written
        // fails the check.
        EXPECT_EQ(title.Save().get_bool("KeyAdsMode", !c.ads), c.ads);
        EXPECT_EQ(title.Title().m_Ads, c.ads);
        EXPECT_FALSE(title.WindowOpen("LoadWindow"));
        EXPECT_FALSE(title.WindowOpen("UpdateWindow"));
    }
}

// The settling time of 3.2 s counts towards the limit: the window is still open at 14.9 s after
// the analytics answer and closed at 15.1 s.
TEST(TitleFlow, TheConnectingWindowClosesItselfWhenTheBackendStaysSilent) {
    TitleFixture title;
    title.Save().set_int("isFirst", 1);
    title.StartAndSettle();
    EXPECT_TRUE(title.WindowOpen("LoadWindow"));
    // Connecting blocks nothing.
    EXPECT_TRUE(title.Reachable("AdmobManager.BTN_ShowInterstitial"));
    title.engine.run_seconds(11.7);
    EXPECT_TRUE(title.WindowOpen("LoadWindow"));
    title.engine.run_seconds(0.2);
    EXPECT_FALSE(title.WindowOpen("LoadWindow"));
}

// Measured from the press, the screen is white by 1.2 s, the cover is opaque by 1.5 s, the title
// is still the scene at 1.96 s and the game is there at 2.06 s.
TEST(TitleFlow, TapToStartFadesToWhiteCoversAndLoadsTheGameScene) {
    TitleFixture title;
    // Starts step by step instead of settling, because the cover has to be seen while it still
    // blocks the title.
    title.Start();
    title.analytics->answer_ready(true);
    title.engine.run_frame();
    // The loading cover hides the title at first, then fades away.
    EXPECT_FALSE(title.Reachable("AdmobManager.BTN_ShowInterstitial"));
    title.engine.run_seconds(3.1);
    EXPECT_FALSE(title.Visible("LoadImg"));
    title.Press("CharMakeWindow.BTN_Complete");  // the first start's character maker is up

    title.engine.run_seconds(1.0);
    // Drops the title tune and earlier button sounds, so that only the sounds of the start press
    // are compared.
    title.sounds.clips.clear();
    // The fallback of true also covers a key not yet written; the press must then store false.
    EXPECT_TRUE(title.Save().get_bool("KeyFirstAds", true));
    title.Press("AdmobManager.BTN_ShowInterstitial");
    EXPECT_FALSE(title.Save().get_bool("KeyFirstAds", true)) << "the first start is noted";
    EXPECT_EQ(title.sounds.clips, (std::vector<std::string>{"E01_CLICK", "E08_FISH_MODE"}));
    EXPECT_TRUE(title.Visible("FadeImg"));

    // This reference belongs to the title scene and must not be used once the game scene has
    // replaced it.
    auto& fade = title.Find<Image>("FadeImg");
    title.engine.run_seconds(1.2);
    EXPECT_EQ(fade.color(), (Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(title.Visible("LoadImg"));
    title.engine.run_seconds(0.3);
    EXPECT_FLOAT_EQ(title.Find<CanvasGroup>("LoadImg").alpha(), 1.0f);
    // The colour and alpha being final is not enough: the scene must not change before the cover
    // has been held for a moment.
    title.engine.run_seconds(0.46);
    EXPECT_EQ(title.engine.scene_name(), "Title");
    title.engine.run_seconds(0.1);
    EXPECT_EQ(title.engine.scene_name(), "Game");
    EXPECT_NE(title.engine.find("GameRoot"), nullptr);
}

}  // namespace
}  // namespace gb::game
