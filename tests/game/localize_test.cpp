/*
 * Checks text lookup by writing small CSV tables into a temporary content folder, loading them
 * through Localize and comparing what Get and GetMes return. The fixture points a Resources at
 * that folder and gathers log lines in a vector, so a test can count complaints as well as read
 * texts. Texts and language sit behind static calls, not in the fixture, so what one test sets
 * would reach the next. A table has to be written before the load that should see it, because a
 * later edit to the file shows only after another load. The last test goes through an Engine
 * instead, where adding the component to an object starts the load.
 */
#include "game/foundation/localize.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "game/foundation/info_keys.h"
#include "game/foundation/text_keys.h"

namespace gb::game {
namespace {

namespace fs = std::filesystem;

// A content folder of its own per test, with the text tables the test writes.
class LocalizeTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id together keep tests that run at the same time out of
        // each other's folders.
        dir_ = fs::temp_directory_path() /
               ("gb_localize_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // Process ids are reused, so a run that ended early may have left a folder of this name
        // with old tables in it.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "text");
        resources_.set_content_dir(dir_);
        // The sink captures this, so it must be gone before the fixture is; set_sink hands back
        // the old one for TearDown to restore. Each line is copied into a string because the view
        // need not outlive the call.
        previous_sink_ =
            log::set_sink([this](log::Level, std::string_view line) { log_.emplace_back(line); });
    }
    void TearDown() override {
        log::set_sink(previous_sink_);
        Localize::SetLocalizeKey(0);
        fs::remove_all(dir_);
    }

    void WriteTable(std::string_view name, std::string_view text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load follows. Opening it truncates, which lets a second call with the same name replace
        // the table.
        std::ofstream(dir_ / "text" / (std::string(name) + ".csv"), std::ios::binary) << text;
    }
    void LoadWithLanguage(int lang) {
        Localize::Load(resources_);
        Localize::SetLocalizeKey(lang);
    }

    fs::path dir_;
    Resources resources_;
    std::vector<std::string> log_;
    log::Sink previous_sink_;
};

TEST_F(LocalizeTest, EnglishCellIsFoundOnlyWhenTheTableHasAnEnglishColumn) {
    WriteTable("GillboundStrings", "key,JAPANESE,ENGLISH\nBTN_CHECK,しらべる,Check\n");
    LoadWithLanguage(1);
    EXPECT_EQ(Localize::Get("BTN_CHECK"), "Check");
    EXPECT_EQ(Localize::Get(EN_STR_KEY_UI::BTN_CHECK), "Check");

    // Without an ENGLISH column, language 1 gives the key and does not borrow the Japanese cell,
    // though that cell is there and language 0 finds it.
    WriteTable("GillboundStrings", "key,JAPANESE\nBTN_CHECK,しらべる\n");
    LoadWithLanguage(1);
    EXPECT_EQ(Localize::Get("BTN_CHECK"), "BTN_CHECK");
    Localize::SetLocalizeKey(0);
    EXPECT_EQ(Localize::Get("BTN_CHECK"), "しらべる");
    EXPECT_EQ(Localize::Get("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST_F(LocalizeTest, TablesAreSeparateAndBackslashNBecomesALineBreak) {
    // In these literals \\n puts a backslash and an n into the cell, which the lookup turns into a
    // line break, while a plain \n ends the CSV row.
    WriteTable("GillboundStrings", "key,JAPANESE,ENGLISH\nLBL_BOX_TITLE,アイテム\\nボックス,Item\\nBox\n");
    // The message cell ends in a single backslash with no n after it, and that one has to come
    // through unchanged.
    WriteTable("GillboundMessageStrings", "key,JAPANESE,ENGLISH\nINFO_CP1_1,はなそう,Talk\\n\\nnow\\\n");
    LoadWithLanguage(1);
    EXPECT_EQ(Localize::Get(EN_STR_KEY_UI::LBL_BOX_TITLE), "Item\nBox");
    EXPECT_EQ(Localize::GetMes(EN_STR_KEY_INFO::INFO_CP1_1), "Talk\n\nnow\\");
    EXPECT_EQ(Localize::Get("INFO_CP1_1"), "INFO_CP1_1");
    EXPECT_EQ(Localize::GetMes("LBL_BOX_TITLE"), "LBL_BOX_TITLE");
}

TEST_F(LocalizeTest, LanguageNumbersOutsideTheListFallBackToJapanese) {
    WriteTable("GillboundStrings", "key,JAPANESE,ENGLISH,CHINESE,KOREAN\nBTN_OK,決定,OK,确定,확인\n");
    Localize::Load(resources_);
    // Columns 0 to 3 exist, so -1, 4 and 1000 test both sides of the range. One load serves all
    // the cases, as changing the language needs no reload.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "決定"}, {1, "OK"}, {2, "确定"}, {3, "확인"}, {-1, "決定"}, {4, "決定"}, {1000, "決定"}};
    for (const auto& [lang, text] : cases) {
        Localize::SetLocalizeKey(lang);
        EXPECT_EQ(Localize::Get("BTN_OK"), text) << "language " << lang;
    }
}

TEST_F(LocalizeTest, AMissingOrUnreadableTableShowsKeysAndSaysSoOnce) {
    // GillboundStrings is never written and the message table has no usable header, so one table
    // is missing and the other unreadable.
    WriteTable("GillboundMessageStrings", "not a table");
    LoadWithLanguage(1);
    EXPECT_EQ(Localize::Get("BTN_CHECK"), "BTN_CHECK");
    EXPECT_EQ(Localize::GetMes("INFO_CP1_1"), "INFO_CP1_1");
    // Two lines after a load and two lookups mean that the complaint comes from loading, once per
    // table, and that a failed lookup adds none.
    ASSERT_EQ(log_.size(), 2u);
    EXPECT_NE(log_[0].find("GillboundStrings"), std::string::npos);
    EXPECT_NE(log_[1].find("GillboundMessageStrings"), std::string::npos);
}

TEST_F(LocalizeTest, ReloadingReplacesTheOldTexts) {
    WriteTable("GillboundStrings", "key,JAPANESE,ENGLISH\nA,あ,a\nB,い,b\n");
    LoadWithLanguage(1);
    // The new table leaves out B, so finding its old text afterwards would mean that the load
    // merged rows instead of replacing them.
    WriteTable("GillboundStrings", "key,JAPANESE,ENGLISH\nA,え,e\n");
    Localize::Load(resources_);
    EXPECT_EQ(Localize::Get("A"), "e");
    EXPECT_EQ(Localize::Get("B"), "B");
}

TEST_F(LocalizeTest, TheSceneInstanceLoadsOnCreationAndASecondOneStaysInert) {
    WriteTable("GillboundStrings", "key,JAPANESE,ENGLISH\nBTN_OK,決定,OK\n");
    Localize::SetLocalizeKey(1);
    Engine engine;
    // The engine has its own Resources, apart from the fixture's, and it needs the folder before
    // the scene is built because the component loads while it is being created.
    engine.resources().set_content_dir(dir_);
    Localize* first = nullptr;
    engine.build_scene("Title",
                       [&](Engine& e) { first = &e.create_object("Localize").add_component<Localize>(); });
    ASSERT_EQ(Localize::Instance(), first);
    EXPECT_EQ(Localize::Get("BTN_OK"), "OK");

    // The second one neither takes over nor reloads.
    WriteTable("GillboundStrings", "key,JAPANESE,ENGLISH\nBTN_OK,決定,Changed\n");
    log_.clear();
    engine.create_object("Another").add_component<Localize>();
    EXPECT_EQ(Localize::Instance(), first);
    EXPECT_EQ(Localize::Get("BTN_OK"), "OK");
    // The log was cleared just before, so this one line belongs to the second component: it stays
    // inert but not silent.
    EXPECT_EQ(log_.size(), 1u);

    engine.destroy(*engine.find("Localize"));
    // A frame runs between the destroy call and the check that the instance is gone.
    engine.run_frame();
    EXPECT_EQ(Localize::Instance(), nullptr);

    // The next scene's Localize becomes the instance and loads afresh.
    engine.build_scene("Game",
                       [&](Engine& e) { first = &e.create_object("Localize").add_component<Localize>(); });
    EXPECT_EQ(Localize::Instance(), first);
    EXPECT_EQ(Localize::Get("BTN_OK"), "Changed");
}

}  // namespace
}  // namespace gb::game
