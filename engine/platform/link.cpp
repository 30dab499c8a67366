#include "engine/platform/link.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace gb {
namespace {

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Links arrive percent-encoded; a raw space or control character means a malformed one.
bool is_printable_without_spaces(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7f;
    });
}

}  // namespace

bool is_openable_link(std::string_view url) {
    if (!is_printable_without_spaces(url)) return false;
    constexpr std::array<std::string_view, 3> kPrefixes = {"http://", "https://", "mailto:"};
    for (std::string_view prefix : kPrefixes) {
        if (!starts_with_ignoring_case(url, prefix)) continue;
        const std::string_view rest = url.substr(prefix.size());
        // Something must follow the scheme: a host for the web, an address for mail.
        return !rest.empty() && rest.front() != '/' && rest.front() != '?';
    }
    return false;
}

}  // namespace gb
