// Checks the shipped world without playing it (see game/world/world_check.h); prints every
// fault, one a line, and exits 1 when there is any.
//   gb_check_world [CONTENT_DIR]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "game/foundation/text_table.h"
#include "game/world/world_check.h"

namespace {

// Gives nullopt when the file cannot be opened. An empty file still reaches the parser, as an
// empty string.
std::optional<gb::game::TextTable> ReadTable(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return gb::game::TextTable::Parse(text.str());
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means the check never ran, from bad usage or unreadable tables, which keeps it
    // apart from 1, a world with faults.
    if (argc > 2) {
        std::cerr << "usage: gb_check_world [CONTENT_DIR]\n";
        return 2;
    }
    const std::filesystem::path content = argc == 2 ? argv[1] : GB_DEFAULT_CONTENT;
    const auto strings = ReadTable(content / "text" / "GillboundStrings.csv");
    const auto messages = ReadTable(content / "text" / "GillboundMessageStrings.csv");
    // Both tables must be present before they are dereferenced for the check below.
    if (!strings || !messages) {
        std::cerr << "gb_check_world: cannot read the text tables under " << (content / "text").string() << "\n";
        return 2;
    }
    const auto faults = gb::game::CheckWorldFile(content / "maps" / "islands.world", {*strings, *messages});
    // Faults go to standard output and the failures above to standard error, so a redirected list
    // holds nothing but faults.
    for (const std::string& fault : faults)
        std::cout << fault << "\n";
    if (!faults.empty()) return 1;
    std::cout << "the world holds up\n";
    return 0;
}
