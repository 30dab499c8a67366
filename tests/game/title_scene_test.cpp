/*
 * Checks the title against its data files, both as shipped and with the layout missing or broken,
 * and tests the parsing of links and the version order directly. The scene tests capture the log
 * from before the fixture is created, because problems with data files are reported there while
 * the title keeps running. The other two need no engine, since they only call functions on text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "game/title/contact_links.h"
#include "game/title/version_compare.h"
#include "tests/game/title_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace gb::game {
namespace {

using test::TitleFixture;

TEST(TitleScene, TheShippedDataPlacesEveryElementAndEveryTitleButtonCanBePressed) {
    gb::test::LogCapture log;
    TitleFixture title;
    title.Save().set_int("isFirst", 1);
    title.StartAndSettle();
    // Complaints about data name the file, so any line containing .json counts as a fault in the
    // shipped data.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find(".json"), std::string::npos) << line;
    }
    for (const char* handler : {"AdmobManager.BTN_ShowInterstitial", "CharMakeWindow.Open", "TitleConfigWindow.Open",
                                "TitleConfigWindow.BTN_CNT_Mail"}) {
        EXPECT_TRUE(title.Reachable(handler)) << handler;
    }
    EXPECT_EQ(title.engine.scene_name(), "Title");
    // The daytime tune plays from the start of the title.
    EXPECT_NE(std::find(title.sounds.clips.begin(), title.sounds.clips.end(), "E01_AM_MAP"),
              title.sounds.clips.end());
}

TEST(TitleScene, AMissingOrDamagedLayoutIsReportedAndTheSceneStillWorks) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "damaged" : "missing");
        // The content is copied to a temporary folder, so removing or overwriting the layout
        // leaves the real files untouched.
        gb::test::TempFolder content;
        std::filesystem::copy(std::string(GB_CONTENT_DIR), content.path(),
                              std::filesystem::copy_options::recursive);
        const auto layout = content / "scenes/title.json";
        if (damaged) {
            // The text ends with two braces still open, so it is not valid JSON.
            std::ofstream(layout) << "{\"elements\": {\"TapToStartBtn\": {\"pos\": \"left\"}";
        } else {
            std::filesystem::remove(layout);
        }
        gb::test::LogCapture log;
        TitleFixture title;
        // Replaces the folder set by the fixture, which works because the scene is not built until
        // StartAndSettle.
        title.engine.resources().set_content_dir(content.path());
        title.Save().set_int("isFirst", 1);
        title.StartAndSettle();
        EXPECT_NE(log.all().find("scenes/title.json"), std::string::npos) << log.all();
        EXPECT_EQ(title.Save().get_int("KeyLANG", -1), 1);
        // Unplaced elements stack at the centre, but they are all there and wired.
        EXPECT_EQ(title.engine.ui().press_candidates("AdmobManager.BTN_ShowInterstitial").size(), 1u);
        // Called directly instead of through a press, since elements stacked at the centre can
        // cover one another and make the button unreachable.
        title.Title().PUB_GameStart();
        // Longer than the fade and cover, which take about 2 s before the scene changes.
        title.engine.run_seconds(2.5);
        EXPECT_EQ(title.engine.scene_name(), "Game");
    }
}

// A number where text is expected and a field that is absent both give an empty link, while the
// valid fields next to them are kept.
TEST(TitleScene, LinksComeFromTheirFileAndABadFieldOnlyTurnsThatLinkOff) {
    gb::test::LogCapture log;
    const ContactLinks links = ContactLinks::Parse(
        R"({"store_page": "https://example.com/s", "support_mail": 7, "social_page": "https://example.com/x"})",
        "links.json");
    EXPECT_EQ(links.store_page, "https://example.com/s");
    EXPECT_EQ(links.support_mail, "");
    EXPECT_EQ(links.social_page, "https://example.com/x");
    EXPECT_EQ(links.chat_invite_ja, "");
    // The mail given as a number and the fields left out are reported, three lines in all.
    EXPECT_EQ(log.lines().size(), 3u) << log.all();
    // Valid JSON that is not an object gives empty links too. It comes after the line count, so
    // its own report cannot disturb that.
    EXPECT_TRUE(ContactLinks::Parse("[1, 2]", "links.json").store_page.empty());
    // Encoding works on UTF-8 bytes, so é becomes two escapes, while the tilde is unreserved and
    // stays as it is.
    EXPECT_EQ(PercentEncode("a b&c=d/é~"), "a%20b%26c%3Dd%2F%C3%A9~");
}

TEST(TitleScene, VersionsCompareByTheirNumbersThenTheirSuffixes) {
    struct Case {
        const char* a;
        const char* b;
        // The expected sign: 1 when a is newer, -1 when it is older and 0 when both rank the same.
        int order;
    };
    const Case cases[] = {
        // Numbers compare as numbers, of any length; missing parts and leading zeros are 0.
        {"1.10", "1.9", 1},
        {"1.2", "1.2.0", 0},
        {"01.2", "1.2", 0},
        {"2", "1.99.99", 1},
        {"100000000000000000000001.0", "100000000000000000000000.9", 1},
        // A suffix comes just before the same numbers without one, and after smaller numbers.
        {"1.0-rc", "1.0", -1},
        {"0.1.0b", "0.1.0", -1},
        {"0.1.0b", "0.1", -1},
        {"1.0-rc", "0.9.9", 1},
        {"1.0-rc", "1.0.1-rc", -1},
        // Suffixes compare as text.
        {"1.0-beta", "1.0-rc", -1},
        {"1.0-rc", "1.0-rc2", -1},
        {"1.0-rc", "1.0-rc", 0},
        // Whatever is no number is all suffix, and still has its place.
        {"1..2", "1.2", -1},
        {"1.", "1", -1},
        {"", "1", -1},
        {"", "", 0},
        {"v2", "0.1", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;
        // Swapping the sides must flip the sign, so each row tests both directions and an equal
        // pair stays 0.
        EXPECT_EQ(CompareVersions(c.b, c.a), -c.order) << c.b << " vs " << c.a;
    }
}

}  // namespace
}  // namespace gb::game
