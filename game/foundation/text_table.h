#pragma once
// One text table: rows keyed by their first cell, one text per language column.
// The format is plain comma-separated text without quoting: rows end at every CR and
// every LF, row 0 names the columns, and a later row of the same key replaces an
// earlier one. Cells beyond the header's columns have no column and are ignored.
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace gb::game {

class TextTable {
public:
    static TextTable Parse(std::string_view text);

    // The text of `key` in `column`, or null when the table has no such row or cell.
    const std::string* Find(std::string_view key, std::string_view column) const;
    bool HasColumn(std::string_view column) const;
    bool empty() const { return m_Rows.empty(); }

private:
    using Row = std::map<std::string, std::string, std::less<>>;
    std::map<std::string, Row, std::less<>> m_Rows;
    std::set<std::string, std::less<>> m_Columns;
};

}  // namespace gb::game
