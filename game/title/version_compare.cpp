#include "game/title/version_compare.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace gb::game {
namespace {

std::optional<std::vector<uint64_t>> Parts(std::string_view text) {
    std::vector<uint64_t> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        uint64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

}  // namespace

std::optional<int> CompareVersions(std::string_view a, std::string_view b) {
    const auto left = Parts(a);
    const auto right = Parts(b);
    if (!left || !right) return std::nullopt;
    const size_t count = std::max(left->size(), right->size());
    for (size_t i = 0; i < count; ++i) {
        const uint64_t l = i < left->size() ? (*left)[i] : 0;
        const uint64_t r = i < right->size() ? (*right)[i] : 0;
        if (l != r) return l < r ? -1 : 1;
    }
    return 0;
}

}  // namespace gb::game
