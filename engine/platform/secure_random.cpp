#include "engine/platform/secure_random.h"

#include <sys/random.h>

#include <cerrno>
#include <vector>

#include "engine/core/log.h"

namespace gb {

bool secure_random_bytes(std::span<unsigned char> out) {
    size_t filled = 0;
    while (filled < out.size()) {
        const ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            log::error("secure random source failed");
            return false;
        }
        filled += static_cast<size_t>(got);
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
