#pragma once
// std::from_chars for float and double, on every target: the browser build's C++ library has
// only the integer forms. Reads what from_chars reads in its general format (an optional '-',
// digits with an optional point and exponent, "inf", "infinity", "nan"), stops where it does,
// rounds as it does and leaves `value` alone on an error.
#include <charconv>
#include <type_traits>

namespace gb {

std::from_chars_result real_from_chars(const char* first, const char* last, float& value);
std::from_chars_result real_from_chars(const char* first, const char* last, double& value);

// Any number: whole numbers through the standard library, reals through the reading above.
template <typename Number>
std::from_chars_result number_from_chars(const char* first, const char* last, Number& value) {
    if constexpr (std::is_floating_point_v<Number>) {
        return real_from_chars(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
}

}  // namespace gb
