#pragma once
// Every sprite of the game, loaded from the sheet sources under one folder and
// handed out by name: "hero/hair/front_0" is frame "front_0" of the sheet
// file "hero/hair.sprites".
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_sheet.h"

namespace gb {

inline constexpr std::string_view kSpriteSheetExtension = ".sprites";

struct SpriteLoadReport {
    int sheets_loaded = 0;
    std::vector<SheetError> errors;  // sheets with errors are left out whole
    bool ok() const { return errors.empty(); }
};

class SpriteLibrary {
public:
    // Loads every sheet under `folder` (recursively), in path order. Problems
    // are reported and logged; the sheets without problems are kept.
    SpriteLoadReport load_folder(const std::filesystem::path& folder);
    // Adds a parsed sheet; false (and nothing added) when its name is taken.
    bool add_sheet(SpriteSheet sheet);

    const SpriteFrame* sprite(std::string_view name) const;
    const SpriteAnimation* animation(std::string_view name) const;
    const SpriteSheet* sheet(std::string_view name) const;

    // Every sprite name with its frame, sorted by name.
    const std::map<std::string, const SpriteFrame*, std::less<>>& sprites() const { return sprites_; }
    size_t sheet_count() const { return sheets_.size(); }

private:
    std::vector<std::unique_ptr<SpriteSheet>> sheets_;  // stable addresses for the indexes below
    std::map<std::string, const SpriteSheet*, std::less<>> sheets_by_name_;
    std::map<std::string, const SpriteFrame*, std::less<>> sprites_;
    std::map<std::string, const SpriteAnimation*, std::less<>> animations_;
};

// The sheet name of a source file: its path under the folder, without the
// extension, with '/' separators ("hero/hair").
std::string sheet_name_for(const std::filesystem::path& folder, const std::filesystem::path& file);

}  // namespace gb
