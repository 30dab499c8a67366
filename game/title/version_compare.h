#pragma once
// Application versions are dotted numbers compared part by part, so "1.10" is newer than
// "1.9"; missing parts count as 0 ("1.2" equals "1.2.0"). Whatever follows the numbers is a
// suffix, as in "1.0-rc" or "0.1.0b": a version with one comes just before the same numbers
// without it, as a release candidate does, and two suffixes compare as text. Every string has
// a place in this order, so no published version can switch the update notice off.
#include <string_view>

namespace gb::game {

// -1, 0 or 1 as `a` is older than, equal to or newer than `b`.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace gb::game
