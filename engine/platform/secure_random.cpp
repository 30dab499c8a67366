#include "engine/platform/secure_random.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "engine/core/log.h"

namespace gb {

// getentropy is the system's source on Linux and the browser's crypto source in the browser
// build; it hands out at most 256 bytes a call.
bool secure_random_bytes(std::span<unsigned char> out) {
    constexpr size_t kMaxPerCall = 256;
    size_t filled = 0;
    while (filled < out.size()) {
        const size_t wanted = std::min(kMaxPerCall, out.size() - filled);
        if (getentropy(out.data() + filled, wanted) != 0) {
            if (errno == EINTR) continue;
            log::error("secure random source failed");
            return false;
        }
        filled += wanted;
    }
    return true;
}

std::optional<std::string> secure_random_identifier(size_t length, std::string_view alphabet) {
    if (alphabet.size() < 2 || alphabet.size() > 256) return std::nullopt;
    // Bytes at or above the last whole multiple of the alphabet size are redrawn, so
    // that every character is equally likely.
    const size_t usable = 256 - 256 % alphabet.size();
    std::string id;
    id.reserve(length);
    std::vector<unsigned char> bytes(length + 16);
    while (id.size() < length) {
        if (!secure_random_bytes(bytes)) return std::nullopt;
        for (unsigned char byte : bytes) {
            if (byte >= usable || id.size() == length) continue;
            id.push_back(alphabet[byte % alphabet.size()]);
        }
    }
    return id;
}

}  // namespace gb
