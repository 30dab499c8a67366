/*
 * Loads sheet files into memory and indexes their frames and clips by full name. Loading a folder
 * lists the files, then reads, parses and adds them one by one; a failure is recorded and the loop
 * moves on to the next file. The library owns the sheets, and its three indexes and the pointers
 * it hands out refer into them.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/render/sprite_sheet_parser.h"

namespace gb {
namespace {

// Works for maps whose values are pointers, since a miss returns null. The maps' transparent
// comparison lets a string_view be looked up without building a string.
template <typename Map>
auto find_value(const Map& map, std::string_view name) -> typename Map::mapped_type {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
}

std::vector<std::filesystem::path> sheet_files(const std::filesystem::path& folder,
                                               std::error_code& failure) {
    std::vector<std::filesystem::path> files;
    // The walk ends at the first listing error, and the files found until then are still returned.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, failure);
         !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure)) {
        if (it->is_regular_file() && it->path().extension() == kSpriteSheetExtension)
            files.push_back(it->path());
    }
    // Directory iteration has no defined order; sorting makes the load order and the order of
    // reported errors repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::string> read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file sets the fail bit on the output stream only, so it comes back as an empty
    // string and not as a read failure.
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

}  // namespace

std::string sheet_name_for(const std::filesystem::path& folder, const std::filesystem::path& file) {
    // Works on the path text alone: folder "art" and file "art/hero/hair.sprites" give
    // "hero/hair".
    std::filesystem::path relative = file.lexically_relative(folder);
    relative.replace_extension();
    return relative.generic_string();
}

SpriteLoadReport SpriteLibrary::load_folder(const std::filesystem::path& folder) {
    SpriteLoadReport report;
    std::error_code failure;
    const std::vector<std::filesystem::path> files = sheet_files(folder, failure);
    if (failure)
        report.errors.push_back({folder.string(), 0, "cannot list the sprite folder: " + failure.message()});
    for (const std::filesystem::path& file : files) {
        const std::string name = sheet_name_for(folder, file);
        const std::optional<std::string> text = read_bytes(file);
        if (!text) {
            report.errors.push_back({file.string(), 0, "cannot read the file"});
            continue;
        }
        SheetParseResult parsed = parse_sprite_sheet(*text, file.string(), name);
        // Copied before the check below, so the errors of a rejected sheet still reach the report.
        report.errors.insert(report.errors.end(), parsed.errors.begin(), parsed.errors.end());
        if (!parsed.ok()) continue;
        if (!add_sheet(std::move(parsed.sheet))) {
            report.errors.push_back({file.string(), 0, "a sheet named '" + name + "' is already loaded"});
            continue;
        }
        ++report.sheets_loaded;
    }
    for (const SheetError& error : report.errors)
        log::error(error.to_string());
    return report;
}

bool SpriteLibrary::add_sheet(SpriteSheet sheet) {
    // Tested before anything is stored, so a refused sheet leaves the indexes untouched.
    if (sheets_by_name_.count(sheet.name)) return false;
    // The sheet is moved to its final heap address before indexing, because the indexes keep
    // pointers to it and its elements. Growth of the owning vector moves only the unique_ptrs; the
    // stored frame and animation lists must not be resized afterwards.
    const SpriteSheet& stored = *sheets_.emplace_back(std::make_unique<SpriteSheet>(std::move(sheet)));
    sheets_by_name_.emplace(stored.name, &stored);
    // On equal full names emplace keeps the entry that was there first.
    for (const SpriteFrame& frame : stored.frames)
        sprites_.emplace(stored.name + "/" + frame.name, &frame);
    for (const SpriteAnimation& clip : stored.animations)
        animations_.emplace(stored.name + "/" + clip.name, &clip);
    return true;
}

const SpriteFrame* SpriteLibrary::sprite(std::string_view name) const {
    return find_value(sprites_, name);
}

const SpriteAnimation* SpriteLibrary::animation(std::string_view name) const {
    return find_value(animations_, name);
}

const SpriteSheet* SpriteLibrary::sheet(std::string_view name) const {
    return find_value(sheets_by_name_, name);
}

}  // namespace gb
