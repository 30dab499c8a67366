#include "engine/core/real_from_chars.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace gb {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// True when [at, last) begins with `word`, in any case.
bool starts_with_word(const char* at, const char* last, const char* word) {
    for (; *word; ++word, ++at) {
        if (at == last || lower(*at) != *word) return false;
    }
    return true;
}

const char* skip_digits(const char* at, const char* last) {
    while (at != last && is_digit(*at))
        ++at;
    return at;
}

// The end of "inf", "infinity", "nan" or "nan(chars)" at `at`; `at` when none is there.
const char* end_of_special(const char* at, const char* last) {
    if (starts_with_word(at, last, "infinity")) return at + 8;
    if (starts_with_word(at, last, "inf")) return at + 3;
    if (!starts_with_word(at, last, "nan")) return at;
    const char* end = at + 3;
    if (end == last || *end != '(') return end;
    const char* close = end + 1;
    while (close != last && (is_digit(*close) || is_letter(*close) || *close == '_'))
        ++close;
    return close != last && *close == ')' ? close + 1 : end;
}

// The end of the longest number at `at` in the general format; `at` when there is none.
const char* end_of_decimal(const char* at, const char* last) {
    const char* end = skip_digits(at, last);
    bool digits = end != at;
    if (end != last && *end == '.') {
        const char* fraction_end = skip_digits(end + 1, last);
        digits = digits || fraction_end != end + 1;
        end = fraction_end;
    }
    if (!digits) return at;
    if (end != last && lower(*end) == 'e') {
        const char* exponent = end + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) ++exponent;
        const char* exponent_end = skip_digits(exponent, last);
        if (exponent_end != exponent) end = exponent_end;
    }
    return end;
}

template <typename Real>
Real to_real(const char* text, char** end);
template <>
float to_real<float>(const char* text, char** end) { return std::strtof(text, end); }
template <>
double to_real<double>(const char* text, char** end) { return std::strtod(text, end); }

// The scan above decides what is read; the C library converts it with correct rounding (the
// game never changes the C locale, so its decimal point is '.').
template <typename Real>
std::from_chars_result parse(const char* first, const char* last, Real& value) {
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    const char* end = end_of_special(digits, last);
    if (end == digits) end = end_of_decimal(digits, last);
    if (end == digits) return {first, std::errc::invalid_argument};
    const std::string text(first, end);
    errno = 0;
    const Real parsed = to_real<Real>(text.c_str(), nullptr);
    // A tiny value kept as a denormal is a reading; one lost to zero or infinity is not.
    if (errno == ERANGE && (parsed == Real(0) || std::isinf(parsed))) return {end, std::errc::result_out_of_range};
    value = parsed;
    return {end, std::errc{}};
}

}  // namespace

std::from_chars_result real_from_chars(const char* first, const char* last, float& value) {
    return parse(first, last, value);
}

std::from_chars_result real_from_chars(const char* first, const char* last, double& value) {
    return parse(first, last, value);
}

}  // namespace gb
