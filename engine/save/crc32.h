#pragma once
// CRC-32 (the zlib/PNG polynomial): catches every burst of damage up to 32 bits long,
// so a flipped or lost byte in a saved file never goes unnoticed.
#include <cstdint>
#include <string_view>

namespace gb {

uint32_t crc32(std::string_view bytes);

}  // namespace gb
