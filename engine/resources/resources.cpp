/*
 * Reads whole files under the content folder into strings and keeps the first report of a file
 * that cannot be used.
 */
#include "engine/resources/resources.h"

#include <fstream>
#include <sstream>

namespace gb {

std::optional<std::string> Resources::load_text(std::string_view name) const {
    return load_file(std::filesystem::path("text") / (std::string(name) + ".csv"));
}

std::optional<std::string> Resources::load_file(const std::filesystem::path& relative) const {
    std::ifstream in(content_dir_ / relative, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

void Resources::report_unusable(std::string line) {
    // Later lines are dropped until clear_unusable empties the slot.
    if (!unusable_) unusable_ = std::move(line);
}

}  // namespace gb
