#pragma once
// One stored value and the whole set of them, ordered by key (byte order) so that
// files and listings come out the same every time.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace gb {

using SaveValue = std::variant<int32_t, float, bool, std::string>;
using SaveValues = std::map<std::string, SaveValue, std::less<>>;

// "int", "float", "bool" or "string".
std::string_view kind_name(const SaveValue& value);

}  // namespace gb
