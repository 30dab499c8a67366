/*
 * Cuts a whole text into rows and cells and copies them into maps for look-up by key and column.
 * Split yields views into the caller's text, and Parse turns them into strings, so the table does
 * not depend on that text afterwards.
 */
#include "game/foundation/text_table.h"

#include <vector>

namespace gb::game {
namespace {

// Returns at least one part, even for empty text, which is why Parse may call front() unchecked.
// Neighbouring separators give empty parts, so "a,,b" makes three.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find_first_of(separators, begin);
        parts.push_back(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

}  // namespace

TextTable TextTable::Parse(std::string_view text) {
    TextTable table;
    // A CR LF pair yields an empty row between its two ends, as any empty row does.
    const std::vector<std::string_view> rows = Split(text, "\r\n");
    const std::vector<std::string_view> header = Split(rows.front(), ",");
    for (size_t i = 1; i < header.size(); ++i)
        table.m_Columns.emplace(header[i]);
    for (size_t r = 1; r < rows.size(); ++r) {
        const std::vector<std::string_view> cells = Split(rows[r], ",");
        Row& row = table.m_Rows[std::string(cells.front())];
        // Without this, a shorter later row would keep the earlier row's last cells.
        row.clear();
        for (size_t i = 1; i < cells.size() && i < header.size(); ++i) {
            row[std::string(header[i])] = std::string(cells[i]);
        }
    }
    return table;
}

const std::string* TextTable::Find(std::string_view key, std::string_view column) const {
    const auto row = m_Rows.find(key);
    if (row == m_Rows.end()) return nullptr;
    const auto cell = row->second.find(column);
    return cell == row->second.end() ? nullptr : &cell->second;
}

bool TextTable::HasColumn(std::string_view column) const {
    return m_Columns.find(column) != m_Columns.end();
}

}  // namespace gb::game
