/*
 * Converts save values between command line text, the SaveValue variant and JSON. Reading goes
 * through parse_save_value, which picks the type from the kind and leaves numbers to parse_number.
 * Writing goes through save_value_text or save_value_json, and both take their floats from
 * float_text, directly or through float_as_shown.
 */
#include "app/save_value_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "app/usage_error.h"
#include "engine/core/real_from_chars.h"

namespace gb::app {
namespace {

template <class Number>
Number parse_number(std::string_view kind, std::string_view text) {
    Number number{};
    const auto [end, ec] = number_from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc::result_out_of_range) {
        throw UsageError(in_quotes(text) + " is out of the " + std::string(kind) + " range");
    }
    // Parsing can stop early without an error: "12x" as an int leaves end at the x, and the second
    // test refuses it.
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw UsageError(in_quotes(text) + " is not " + (kind == "int" ? "an " : "a ") + std::string(kind));
    }
    return number;
}

}  // namespace

std::string float_text(float value) {
    char buffer[32];
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length has to come from result.ptr.
    return std::string(buffer, result.ptr);
#else
    // The browser build's library cannot write reals: the fewest digits that read back the same.
    for (int digits = 1;; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        float back = 0.0f;
        real_from_chars(buffer, buffer + std::strlen(buffer), back);
        // 45.2 is tried as "5e+01", then "45", then "45.2", which reads back equal. Nine
        // significant digits are enough to restore any finite float, so the loop ends there at the
        // latest. Infinities and NaN return at once, since NaN never equals itself.
        if (back == value || digits >= 9 || !std::isfinite(value)) return buffer;
    }
#endif
}

double float_as_shown(float value) {
    const std::string text = float_text(value);
    double widened = 0.0;
    real_from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

SaveValue parse_save_value(std::string_view kind, std::string_view text) {
    if (kind == "int") return parse_number<int32_t>(kind, text);
    if (kind == "float") {
        const float value = parse_number<float>(kind, text);
        // Text such as "inf" or "nan" can parse as a float without an error; this keeps such
        // values out of the save store.
        if (!std::isfinite(value)) throw UsageError(in_quotes(text) + " is not a finite float");
        return value;
    }
    if (kind == "bool") {
        if (text == "true" || text == "false") return text == "true";
        throw UsageError(in_quotes(text) + " is not a bool (true or false)");
    }
    if (kind == "string") return std::string(text);
    throw UsageError("unknown kind " + in_quotes(kind) + " (int, float, bool or string)");
}

std::string save_value_text(const SaveValue& value) {
    struct Printer {
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return float_text(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Printer{}, value);
}

nlohmann::json save_value_json(const SaveValue& value) {
    nlohmann::json json{{"kind", kind_name(value)}};
    // Floats are handled apart because JSON holds reals as doubles, and plain widening would show
    // the float's rounding error.
    if (const float* f = std::get_if<float>(&value)) {
        json["value"] = float_as_shown(*f);
    } else {
        std::visit([&](const auto& v) { json["value"] = v; }, value);
    }
    return json;
}

}  // namespace gb::app
