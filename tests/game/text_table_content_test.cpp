// Guards the shipped text tables: the format has no quoting, so a stray comma or a
// missing cell silently shifts texts into the wrong language.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/foundation/fish_kinds.h"
#include "game/foundation/info_keys.h"
#include "game/foundation/text_keys.h"

namespace gb::game {
namespace {

using Rows = std::map<std::string, std::vector<std::string>>;

std::vector<std::string> SplitCells(const std::string& row) {
    std::vector<std::string> cells;
    std::stringstream in(row);
    std::string cell;
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!row.empty() && row.back() == ',') cells.emplace_back();
    return cells;
}

std::string TextFolder() {
    return std::string(GB_CONTENT_DIR) + "/text/";
}

// Reads a shipped table, failing the test on any malformed row or repeated key. A row with
// more cells than the header has a comma in a text, which the format cannot quote: the text
// would be cut short there.
Rows ReadTable(const std::string& name) {
    std::ifstream in(TextFolder() + name + ".csv", std::ios::binary);
    EXPECT_TRUE(in) << name << " is missing";
    std::string line;
    std::getline(in, line);
    const size_t columns = SplitCells(line).size();
    Rows rows;
    for (int number = 2; std::getline(in, line); ++number) {
        const std::vector<std::string> cells = SplitCells(line);
        EXPECT_EQ(line.find('\r'), std::string::npos) << name << ":" << number;
        if (cells.size() != columns) {
            ADD_FAILURE() << name << ":" << number << " has " << cells.size() << " cells: " << line;
            continue;
        }
        for (size_t i = 1; i < cells.size(); ++i)
            EXPECT_FALSE(cells[i].empty()) << name << ":" << number << " lacks a text";
        EXPECT_TRUE(rows.emplace(cells[0], cells).second) << name << ":" << number << " repeats " << cells[0];
    }
    return rows;
}

template <TextKey E>
void ExpectEveryKeyIn(const Rows& rows, const char* table) {
    for (const auto& entry : NamesOf<E>()) {
        EXPECT_TRUE(rows.count(std::string(entry.name))) << entry.name << " has no row in " << table;
    }
}

// Every table in the folder, so one added later is held to the same rule.
TEST(TextTableContent, EveryRowOfEveryTableHasTheCellsOfItsHeader) {
    int tables = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TextFolder())) {
        if (entry.path().extension() != ".csv") continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++tables;
        ReadTable(entry.path().stem().string());
    }
    EXPECT_GE(tables, 2) << "both of the game's tables are read";
}

TEST(TextTableContent, BothTablesHaveTheLanguageColumnsAndEveryKeyOneRow) {
    for (const char* name : {"GillboundStrings", "GillboundMessageStrings"}) {
        std::ifstream in(TextFolder() + name + ".csv", std::ios::binary);
        std::string header;
        std::getline(in, header);
        EXPECT_EQ(header, "key,JAPANESE,ENGLISH") << name;
    }
    const Rows strings = ReadTable("GillboundStrings");
    ExpectEveryKeyIn<EN_STR_KEY_UI>(strings, "the string table");
    ExpectEveryKeyIn<EN_STR_KEY_NAME>(strings, "the string table");
    ExpectEveryKeyIn<EN_STR_KEY_SH_MES>(strings, "the string table");
    ExpectEveryKeyIn<EN_STAGE_NAME>(strings, "the string table");
    ExpectEveryKeyIn<EN_VS_NAME>(strings, "the string table");
    ExpectEveryKeyIn<EN_KIND_BATTLEOBJ>(strings, "the string table");

    const Rows messages = ReadTable("GillboundMessageStrings");
    ExpectEveryKeyIn<EN_STR_KEY_MES>(messages, "the message table");
    ExpectEveryKeyIn<EN_STR_KEY_MES_SPECIAL>(messages, "the message table");
    ExpectEveryKeyIn<EN_STR_KEY_INFO>(messages, "the message table");
    ExpectEveryKeyIn<EN_DISPBLACKMES_TEXT>(messages, "the message table");
}

// Columns a line takes in the font: two for the wide (CJK) characters, one for the others.
size_t Columns(const std::string& utf8) {
    size_t columns = 0;
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Three-byte sequences from U+2E80 up are the wide scripts and their punctuation.
        const bool wide = length >= 3 && !(lead == 0xE2 && static_cast<unsigned char>(utf8[i + 1]) < 0xBA);
        columns += wide ? 2 : 1;
        i += length;
    }
    return columns;
}

// The fish book shows a habitat and a description for every fish kind, in both languages, and
// lays each line out on a panel of a fixed width: 40 half-width columns a line.
TEST(TextTableContent, EveryFishHasAHabitatAndADescriptionThatFitTheBook) {
    constexpr size_t BOOK_COLUMNS = 40;
    const std::string LINE_BREAK = "\\n";  // the table's two-character line break
    const Rows strings = ReadTable("GillboundStrings");
    for (size_t fish = 0; fish < ToIndex(EN_KIND_FISH::NUM); ++fish) {
        for (const char* prefix : {"LBL_FL_LIVEMES", "LBL_FL_MESMES"}) {
            const std::string key = prefix + std::to_string(fish);
            SCOPED_TRACE(key);
            const auto row = strings.find(key);
            ASSERT_NE(row, strings.end());
            for (size_t column : {1u, 2u}) {
                const std::string& text = row->second.at(column);
                EXPECT_FALSE(text.empty());
                size_t start = 0;
                while (start <= text.size()) {
                    const size_t end = std::min(text.find(LINE_BREAK, start), text.size());
                    const std::string line = text.substr(start, end - start);
                    EXPECT_LE(Columns(line), BOOK_COLUMNS) << line;
                    start = end + LINE_BREAK.size();
                }
            }
        }
    }
}

// The catch result shows a material's name from just after the separator text, and
// the rod maker up to the rank in brackets; both must be in every material name.
TEST(TextTableContent, MaterialNamesHoldTheSeparatorAndTheRank) {
    const Rows strings = ReadTable("GillboundStrings");
    ASSERT_TRUE(strings.count("SERCH_STR"));
    const std::vector<std::string>& separator = strings.at("SERCH_STR");
    int materials = 0;
    for (const auto& [key, cells] : strings) {
        const bool ranked = key.rfind("MAT_N0", 0) == 0 && key.find("IMPOTANT") == std::string::npos;
        if (!ranked) continue;
        ++materials;
        for (size_t column : {1u, 2u}) {
            const std::string& name = cells[column];
            const size_t cut = name.find(separator[column]);
            EXPECT_TRUE(cut != std::string::npos && cut > 0) << key << " lacks the separator: " << name;
            EXPECT_NE(name.find('('), std::string::npos) << key << " lacks its rank: " << name;
        }
    }
    EXPECT_EQ(materials, 46);
}

}  // namespace
}  // namespace gb::game
