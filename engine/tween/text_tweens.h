#pragma once
// Number formatting shared by the counting tween and any caption that shows amounts.
#include <cstdint>
#include <string>

namespace gb {

// The integer with "," between groups of three digits, in every language: 1234567 reads "1,234,567".
std::string format_thousands(int64_t value);
void format_thousands(int64_t value, std::string& out);  // reuses out's storage

}  // namespace gb
