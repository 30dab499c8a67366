#pragma once
// Application versions are dotted numbers compared part by part, so "1.10" is newer than
// "1.9"; missing parts count as 0 ("1.2" equals "1.2.0").
#include <optional>
#include <string_view>

namespace gb::game {

// -1, 0 or 1 as `a` is older than, equal to or newer than `b`; nothing when either is not
// a dotted number (digits separated by single dots).
std::optional<int> CompareVersions(std::string_view a, std::string_view b);

}  // namespace gb::game
