/*
 * Finds frames and animations by exact name with a linear scan, giving null when none matches, and
 * formats a parse error as text.
 */
#include "engine/render/sprite_sheet.h"

#include <algorithm>

namespace gb {
namespace {

template <typename T>
const T* find_named(const std::vector<T>& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

// Points into the vector, so adding or removing frames may leave it dangling.
const SpriteFrame* SpriteSheet::find_frame(std::string_view frame_name) const {
    return find_named(frames, frame_name);
}

const SpriteAnimation* SpriteSheet::find_animation(std::string_view animation_name) const {
    return find_named(animations, animation_name);
}

std::string SheetError::to_string() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

}  // namespace gb
