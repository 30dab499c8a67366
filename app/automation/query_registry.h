#pragma once
// The values scripts can ask for (`until`, `expect`), by name. Each part of the game adds
// its own in a registration function listed in query_table.cpp; --help lists them all.
// A value is text; an absent value is empty.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gb::app {

class GameSession;

class QueryRegistry {
public:
    using Value = std::function<std::string(GameSession&)>;
    // Gets what follows the family's prefix ("KeyGold_0" of "save.KeyGold_0").
    using FamilyValue = std::function<std::string(GameSession&, std::string_view rest)>;
    using Accepts = std::function<bool(std::string_view rest)>;

    // `shape` is how --help writes it ("scene", "save.KEY"); `help` says what it gives.
    void add(std::string name, std::string help, Value value);
    // Every query that starts with `prefix` ("save.") and goes on with something `accepts` takes.
    void add_family(std::string prefix, std::string shape, std::string help, FamilyValue value,
                    Accepts accepts = {});

    bool knows(std::string_view query) const;
    // Empty for an unknown query (scripts are checked with knows() before they run).
    std::string value(GameSession& session, std::string_view query) const;

    // One line per query, in the order they were added.
    void print_help(std::ostream& out) const;

private:
    struct Entry {
        std::string name;  // the whole name, or the prefix of a family
        std::string shape;
        std::string help;
        bool family = false;
        FamilyValue value;
        Accepts accepts;
    };
    const Entry* find(std::string_view query, std::string_view& rest) const;

    std::vector<Entry> entries_;
};

// Every query of this build.
const QueryRegistry& queries();

}  // namespace gb::app
