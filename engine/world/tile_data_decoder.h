#pragma once
// A tile layer's cells as the editor stores them in the Base64 layer formats: little-endian
// 32-bit tile ids, Base64-encoded, optionally zlib- or gzip-compressed first.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gb {

struct TileDataDecoding {
    std::vector<uint32_t> cells;
    std::string problem;  // empty when the data decoded to exactly `cell_count` cells
};

// `compression` is "" (none), "zlib" or "gzip"; anything else is named as unread.
TileDataDecoding decode_tile_data(std::string_view base64, std::string_view compression, size_t cell_count);

}  // namespace gb
