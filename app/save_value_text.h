#pragma once
// Save values as the command line reads and prints them.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/save/save_value.h"

namespace gb::app {

// A value of `kind` ("int", "float", "bool" or "string") from its text: a decimal int
// within 32 bits, a finite float, true or false, any string. UsageError otherwise.
SaveValue parse_save_value(std::string_view kind, std::string_view text);

// Ints in decimal, floats in the shortest text that reads back the same, true/false, strings as they are.
std::string save_value_text(const SaveValue& value);

// The shortest text that reads back as the same float ("45.2", not its double expansion).
std::string float_text(float value);
// The double that float_text reads as, so JSON shows 45.2 and not 45.200000762939453.
double float_as_shown(float value);

// {"kind": ..., "value": ...}
nlohmann::json save_value_json(const SaveValue& value);

}  // namespace gb::app
