#include "game/foundation/text_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gb::game {
namespace {

std::string TextOf(const TextTable& table, const std::string& key, const std::string& column) {
    const std::string* text = table.Find(key, column);
    return text ? *text : "<none>";
}

// The same rows under every line ending a hand-edited file may carry.
TEST(TextTable, CrLfLfAndLoneCrLoadTheSameTexts) {
    const std::vector<std::string> endings = {"\n", "\r\n", "\r"};
    for (const std::string& eol : endings) {
        const std::string text =
            "key,JAPANESE,ENGLISH" + eol + "BTN_OK,けってい,OK" + eol + eol + "BTN_NO,いいえ,No" + eol;
        const TextTable table = TextTable::Parse(text);
        SCOPED_TRACE(testing::PrintToString(eol));
        EXPECT_EQ(TextOf(table, "BTN_OK", "JAPANESE"), "けってい");
        EXPECT_EQ(TextOf(table, "BTN_OK", "ENGLISH"), "OK");
        EXPECT_EQ(TextOf(table, "BTN_NO", "ENGLISH"), "No");
        // The text never keeps a stray CR at its end.
        EXPECT_EQ(TextOf(table, "BTN_NO", "JAPANESE"), "いいえ");
    }
}

TEST(TextTable, ALaterRowOfTheSameKeyReplacesTheWholeEarlierRow) {
    const TextTable table = TextTable::Parse("key,JAPANESE,ENGLISH\nK,古い,old\nK,新しい\n");
    EXPECT_EQ(TextOf(table, "K", "JAPANESE"), "新しい");
    // Not merged: the later row has no English cell, so there is none.
    EXPECT_EQ(TextOf(table, "K", "ENGLISH"), "<none>");
}

TEST(TextTable, CellsBeyondTheHeaderAreIgnored) {
    const TextTable table = TextTable::Parse("key,JAPANESE\nK,はい,yes,extra\n");
    EXPECT_EQ(TextOf(table, "K", "JAPANESE"), "はい");
    EXPECT_EQ(TextOf(table, "K", "ENGLISH"), "<none>");
    EXPECT_EQ(TextOf(table, "K", "extra"), "<none>");
}

TEST(TextTable, MissingKeyOrColumnIsNotFoundAndNonTablesHaveNoColumns) {
    const TextTable table = TextTable::Parse("key,JAPANESE,ENGLISH\nK,はい,yes");
    EXPECT_EQ(table.Find("OTHER", "ENGLISH"), nullptr);
    EXPECT_EQ(table.Find("K", "KOREAN"), nullptr);
    EXPECT_TRUE(table.HasColumn("ENGLISH"));
    EXPECT_FALSE(table.HasColumn("key"));
    // Texts that are no table at all parse to one without language columns.
    for (const char* text : {"", ",", "\n\n\r", "key", "\xEF\xBB\xBF"}) {
        EXPECT_FALSE(TextTable::Parse(text).HasColumn("JAPANESE")) << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace gb::game
