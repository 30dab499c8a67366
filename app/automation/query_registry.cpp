/*
 * Keeps queries in the order they were added and answers them by name. Plain queries and prefix
 * families share one list and one function signature. The check and the lookup use the same
 * search, so a name that passes the check has an entry to answer it.
 */
#include "app/automation/query_registry.h"

#include <iomanip>
#include <ostream>

namespace gb::app {

void QueryRegistry::add(std::string name, std::string help, Value value) {
    // Copied first, because the push below moves `name` away.
    std::string shape = name;
    entries_.push_back({std::move(name),
                        std::move(shape),
                        std::move(help),
                        false,
                        [value = std::move(value)](GameSession& s, std::string_view) { return value(s); },
                        {}});
}

void QueryRegistry::add_family(std::string prefix, std::string shape, std::string help, FamilyValue value,
                               Accepts accepts) {
    entries_.push_back(
        {std::move(prefix), std::move(shape), std::move(help), true, std::move(value), std::move(accepts)});
}

// The first match wins, so an earlier entry hides a later one of the same name. `rest` points into
// `query` and counts only when an entry is returned.
const QueryRegistry::Entry* QueryRegistry::find(std::string_view query, std::string_view& rest) const {
    for (const Entry& entry : entries_) {
        if (!entry.family) {
            if (query != entry.name) continue;
            rest = {};
            return &entry;
        }
        // For a family "save.", the bare "save." is refused here, while "save.KeyGold_0" leaves
        // "KeyGold_0".
        if (query.size() <= entry.name.size() || !query.starts_with(entry.name)) continue;
        rest = query.substr(entry.name.size());
        // A refused rest moves on to later entries, so families may share a prefix.
        if (!entry.accepts || entry.accepts(rest)) return &entry;
    }
    return nullptr;
}

bool QueryRegistry::knows(std::string_view query) const {
    std::string_view rest;
    return find(query, rest) != nullptr;
}

std::string QueryRegistry::value(GameSession& session, std::string_view query) const {
    std::string_view rest;
    const Entry* entry = find(query, rest);
    return entry ? entry->value(session, rest) : std::string();
}

void QueryRegistry::print_help(std::ostream& out) const {
    for (const Entry& entry : entries_) {
        out << "    " << std::left << std::setw(24) << entry.shape << "  " << entry.help << "\n";
    }
}

}  // namespace gb::app
