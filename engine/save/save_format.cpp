/*
 * Turns a set of save values into the bytes of a save file and back. Encoding builds the body
 * first, since the header needs its length and checksum; decoding checks the header, length and
 * checksum before it reads an entry. Both directions share the field order, the little-endian
 * numbers and the kind tags, so a change to one needs the same change in the other. A file with a
 * fault is refused whole, with the reason in the problem text.
 */
#include "engine/save/save_format.h"

#include <cstring>

#include "engine/save/crc32.h"

namespace gb {
namespace {

// The bits of a float and back (std::bit_cast, which the browser build's library lacks).
uint32_t bits_of(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float float_of(uint32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Kind tags on disk; pinned, whatever the order of the variant.
enum class KindTag : uint8_t { Int = 1, Float = 2, Bool = 3, String = 4 };

// Lowest byte first, whatever the machine's own order: 0x01020304 is written as 04 03 02 01.
void put_u32(std::string& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFFu));
}

void put_bytes(std::string& out, std::string_view bytes) {
    put_u32(out, static_cast<uint32_t>(bytes.size()));
    out.append(bytes);
}

// One entry: kind tag, key, value.
struct EntryWriter {
    std::string& out;
    std::string_view key;

    // Key 'hp' with value 5 becomes 01, 02 00 00 00, 'h' 'p', 05 00 00 00: 11 bytes in all.
    void operator()(int32_t v) const {
        head(KindTag::Int);
        put_u32(out, static_cast<uint32_t>(v));
    }
    void operator()(float v) const {
        head(KindTag::Float);
        put_u32(out, bits_of(v));
    }
    void operator()(bool v) const {
        head(KindTag::Bool);
        out.push_back(v ? '\1' : '\0');
    }
    void operator()(const std::string& v) const {
        head(KindTag::String);
        put_bytes(out, v);
    }
    void head(KindTag tag) const {
        out.push_back(static_cast<char>(tag));
        put_bytes(out, key);
    }
};

// Returning nullopt_t lets one return statement set the text and end a function with an optional
// of whatever type.
std::nullopt_t fail(std::string& problem, std::string what) {
    problem = std::move(what);
    return std::nullopt;
}

// Reads little-endian fields; every read checks that the bytes are there.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
    bool u8(uint8_t& v) {
        if (left() < 1) return false;
        v = static_cast<uint8_t>(bytes_[pos_++]);
        return true;
    }
    bool u32(uint32_t& v) {
        if (left() < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[pos_++])) << (8 * i);
        return true;
    }
    bool sized_bytes(std::string& v) {
        uint32_t size = 0;
        // The size is compared with the bytes left before anything is copied, so a damaged length
        // can neither read past the end nor cause a huge allocation.
        if (!u32(size) || left() < size) return false;
        v.assign(bytes_.substr(pos_, size));
        pos_ += size;
        return true;
    }
    // Each read checks before it moves pos_, so pos_ never passes the end and this unsigned
    // subtraction cannot wrap.
    size_t left() const { return bytes_.size() - pos_; }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
};

std::optional<SaveValue> read_value(ByteReader& in, uint8_t tag) {
    uint32_t word = 0;
    uint8_t byte = 0;
    std::string text;
    // A tag that is not in KindTag matches no case and reaches the final nullopt.
    switch (static_cast<KindTag>(tag)) {
        case KindTag::Int:
            if (in.u32(word)) return SaveValue(static_cast<int32_t>(word));
            return std::nullopt;
        case KindTag::Float:
            if (in.u32(word)) return SaveValue(float_of(word));
            return std::nullopt;
        case KindTag::Bool:
            // Only the two bytes the writer produces are accepted; a 2 is a bad value, not true.
            if (in.u8(byte) && byte <= 1) return SaveValue(byte == 1);
            return std::nullopt;
        case KindTag::String:
            if (in.sized_bytes(text)) return SaveValue(std::move(text));
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<SaveValues> decode_body(std::string_view body, std::string& problem) {
    ByteReader in(body);
    uint32_t count = 0;
    if (!in.u32(count)) return fail(problem, "no entry count");
    SaveValues values;
    // Nothing is reserved from count, so one that is too large just fails at the first entry that
    // is not there; one too small leaves bytes over for the check after the loop.
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t tag = 0;
        std::string key;
        if (!in.u8(tag) || !in.sized_bytes(key)) return fail(problem, "entry cut short");
        std::optional<SaveValue> value = read_value(in, tag);
        if (!value) return fail(problem, "bad value in entry " + std::to_string(i + 1));
        if (!values.emplace(std::move(key), std::move(*value)).second) {
            return fail(problem, "key stored twice");
        }
    }
    if (in.left() != 0) return fail(problem, "bytes after the last entry");
    return values;
}

}  // namespace

std::string encode_save_file(const SaveValues& values) {
    std::string body;
    put_u32(body, static_cast<uint32_t>(values.size()));
    for (const auto& [key, value] : values)
        std::visit(EntryWriter{body, key}, value);
    // 4 bytes of magic and three 4-byte fields make the 16 of kSaveHeaderSize; decode_save_file
    // reads them in this order.
    std::string file(kSaveMagic);
    put_u32(file, kSaveFormatVersion);
    put_u32(file, static_cast<uint32_t>(body.size()));
    put_u32(file, crc32(body));
    return file + body;
}

std::optional<SaveValues> decode_save_file(std::string_view bytes, std::string& problem) {
    if (bytes.size() < kSaveHeaderSize) return fail(problem, "shorter than its header");
    if (bytes.substr(0, kSaveMagic.size()) != kSaveMagic) return fail(problem, "not a save file");
    ByteReader header(bytes.substr(kSaveMagic.size(), kSaveHeaderSize - kSaveMagic.size()));
    // The length check above guarantees these three fields are there.
    uint32_t version = 0, body_size = 0, checksum = 0;
    header.u32(version);
    header.u32(body_size);
    header.u32(checksum);
    // Comes before the length and checksum tests, so a file in another format version is reported
    // as such and not as damaged.
    if (version != kSaveFormatVersion) {
        return fail(problem, "unknown format version " + std::to_string(version));
    }
    std::string_view body = bytes.substr(kSaveHeaderSize);
    if (body.size() != body_size) return fail(problem, "cut short or padded");
    if (crc32(body) != checksum) return fail(problem, "checksum mismatch");
    return decode_body(body, problem);
}

}  // namespace gb
