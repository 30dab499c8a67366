#pragma once
// The bytes of a save file (see docs/save-format.md): a header with magic, format
// version, body length and CRC-32, then length-prefixed typed entries.
#include <optional>
#include <string>
#include <string_view>

#include "engine/save/save_value.h"

namespace gb {

inline constexpr std::string_view kSaveMagic = "GBSV";
inline constexpr uint32_t kSaveFormatVersion = 1;
inline constexpr size_t kSaveHeaderSize = 16;

std::string encode_save_file(const SaveValues& values);

// The values of a saved file; nullopt when it is damaged, with `problem` saying how.
std::optional<SaveValues> decode_save_file(std::string_view bytes, std::string& problem);

}  // namespace gb
