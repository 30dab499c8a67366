/*
 * Turns the text of a tile layer into 32-bit cell values. The text goes from Base64 to bytes,
 * through zlib when a compression is named, and then four bytes at a time into cells. A step that
 * fails writes its reason into the result's problem text and the cells stay empty. Cells are built
 * only after the byte count has been matched against the cell count.
 */
#include "engine/world/tile_data_decoder.h"

#include <zlib.h>

#include <array>
#include <limits>
#include <optional>

namespace gb {
namespace {

// The largest window zlib has, so streams packed with a smaller one can be read too.
constexpr int kZlibWindow = 15;
constexpr int kGzipWindow = 15 + 16;  // zlib's flag for a gzip header instead of a zlib one
constexpr size_t kCellBytes = 4;

// Maps each possible byte to its 6-bit value, or -1 when it isn't a Base64 digit.
constexpr std::array<int8_t, 256> base64_values() {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < digits.size(); ++i)
        values[static_cast<unsigned char>(digits[i])] = static_cast<int8_t>(i);
    return values;
}

bool is_blank(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Blanks are skipped (the XML form wraps its lines); '=' ends the data.
std::optional<std::string> decode_base64(std::string_view text, std::string& problem) {
    static constexpr std::array<int8_t, 256> kValues = base64_values();
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int held = 0;
    size_t at = 0;
    for (; at < text.size() && text[at] != '='; ++at) {
        if (is_blank(text[at])) continue;
        const int8_t value = kValues[static_cast<unsigned char>(text[at])];
        if (value < 0) {
            problem = "Base64 data has a character that is not Base64 at character " + std::to_string(at);
            return std::nullopt;
        }
        // Only the lowest `held` bits still matter; older ones drop off the top of the unsigned
        // value. Four digits take `held` through 6, 12 to 4, 10 to 2 and 8 to 0, which yields
        // three bytes.
        bits = (bits << 6) | static_cast<uint32_t>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<char>((bits >> held) & 0xffu));
        }
    }
    for (; at < text.size(); ++at) {
        if (text[at] != '=' && !is_blank(text[at])) {
            problem = "Base64 data goes on after its end at character " + std::to_string(at);
            return std::nullopt;
        }
    }
    return bytes;
}

// Inflates into exactly `expected` bytes; a stream that is damaged, ends early or holds more
// is refused, so a hostile file cannot make the reader allocate past the layer's size.
std::optional<std::string> inflate_exactly(const std::string& packed, int window, std::string_view kind,
                                           size_t expected, std::string& problem) {
    // zlib counts its buffers in uInt. The test on `expected` uses >= because one more byte is
    // allocated below.
    if (packed.size() > std::numeric_limits<uInt>::max() || expected >= std::numeric_limits<uInt>::max()) {
        problem = std::string(kind) + " data is too large";
        return std::nullopt;
    }
    // The spare byte reveals a stream that is too long: for 16 expected bytes there is room for
    // 17, and filling the 17th proves there is too much data.
    std::string out(expected + 1, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, window) != Z_OK) {
        problem = std::string(kind) + " data cannot be unpacked: " + (stream.msg ? stream.msg : "no memory");
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    // One call is enough because all the input and all the room for output are there; only
    // Z_STREAM_END means the stream was complete.
    const int status = inflate(&stream, Z_FINISH);
    const size_t produced = out.size() - stream.avail_out;
    // Copied before inflateEnd releases the stream's state.
    const std::string message = stream.msg ? stream.msg : "";
    inflateEnd(&stream);
    // Tested before the status, because a stream that overruns the buffer doesn't reach its end
    // either and would be reported as damaged.
    if (produced > expected) {
        problem = std::string(kind) + " data unpacks to more than the layer's " + std::to_string(expected) +
                  " bytes";
        return std::nullopt;
    }
    if (status != Z_STREAM_END) {
        problem =
            std::string(kind) + " data is damaged" + (message.empty() ? " or ends early" : ": " + message);
        return std::nullopt;
    }
    // A complete stream may still be shorter than `expected`; the size check in decode_tile_data
    // refuses it.
    out.resize(produced);
    return out;
}

}  // namespace

TileDataDecoding decode_tile_data(std::string_view base64, std::string_view compression, size_t cell_count) {
    TileDataDecoding result;
    if (compression != "" && compression != "zlib" && compression != "gzip") {
        result.problem =
            "is compressed with '" + std::string(compression) +
            "', which the game does not read; choose CSV, Base64, zlib or gzip as the layer format";
        return result;
    }
    std::optional<std::string> bytes = decode_base64(base64, result.problem);
    const size_t expected = cell_count * kCellBytes;
    if (bytes && !compression.empty())
        bytes = inflate_exactly(*bytes, compression == "zlib" ? kZlibWindow : kGzipWindow, compression,
                                expected, result.problem);
    if (!bytes) return result;
    if (bytes->size() != expected) {
        result.problem = "holds " + std::to_string(bytes->size()) + " bytes of tile data, but " +
                         std::to_string(cell_count) + " cells need " + std::to_string(expected);
        return result;
    }
    result.cells.reserve(cell_count);
    for (size_t i = 0; i < expected; i += kCellBytes) {
        auto byte = [&](size_t k) {
            // Going through unsigned char stops a byte such as 0x80 from being sign-extended and
            // setting all the higher bits.
            return static_cast<uint32_t>(static_cast<unsigned char>((*bytes)[i + k]));
        };
        // Lowest byte first: 01 00 00 80 becomes 0x80000001.
        result.cells.push_back(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
    }
    return result;
}

}  // namespace gb
