#include "game/title/version_compare.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace gb::game {
namespace {

struct Version {
    std::vector<std::string_view> numbers;  // digits only, leading zeros dropped
    std::string_view suffix;
};

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The longest start of the form digits(.digits)*; a dot not followed by a digit starts the suffix.
Version Split(std::string_view text) {
    Version version;
    size_t at = 0;
    while (at < text.size() && IsDigit(text[at])) {
        size_t end = at;
        while (end < text.size() && IsDigit(text[end]))
            ++end;
        std::string_view number = text.substr(at, end - at);
        number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
        version.numbers.push_back(number);
        at = end;
        if (at + 1 < text.size() && text[at] == '.' && IsDigit(text[at + 1])) ++at;
    }
    version.suffix = text.substr(at);
    return version;
}

// Numbers of any length: the longer one is bigger, else the digits decide.
int CompareNumbers(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return (order > 0) - (order < 0);
}

}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
    const Version left = Split(a);
    const Version right = Split(b);
    const size_t count = std::max(left.numbers.size(), right.numbers.size());
    for (size_t i = 0; i < count; ++i) {
        const std::string_view l = i < left.numbers.size() ? left.numbers[i] : std::string_view{};
        const std::string_view r = i < right.numbers.size() ? right.numbers[i] : std::string_view{};
        if (const int order = CompareNumbers(l, r); order != 0) return order;
    }
    if (left.suffix.empty() != right.suffix.empty()) return left.suffix.empty() ? 1 : -1;
    const int order = left.suffix.compare(right.suffix);
    return (order > 0) - (order < 0);
}

}  // namespace gb::game
