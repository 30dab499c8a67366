/*
 * Turns an operator's text into a CompareOp and decides whether a found text stands in that
 * relation to an expected one. Both sides are first read as numbers, and if either is not one the
 * comparison falls back to text, where only Equal and NotEqual can hold. Contains is decided
 * before that and looks at the text alone.
 */
#include "app/automation/condition.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/core/real_from_chars.h"

namespace gb::app {
namespace {

constexpr std::array<std::pair<std::string_view, CompareOp>, 7> kOps = {{
    {"==", CompareOp::Equal},
    {"!=", CompareOp::NotEqual},
    {"<", CompareOp::Less},
    {"<=", CompareOp::LessEqual},
    {">", CompareOp::Greater},
    {">=", CompareOp::GreaterEqual},
    {"contains", CompareOp::Contains},
}};

// The whole text as a finite number; nothing for "", "12cm", "nan".
std::optional<double> number(std::string_view text) {
    double value = 0.0;
    const auto [end, error] = real_from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool compare_numbers(double a, CompareOp op, double b) {
    switch (op) {
        case CompareOp::Equal:
            return a == b;
        case CompareOp::NotEqual:
            return a != b;
        case CompareOp::Less:
            return a < b;
        case CompareOp::LessEqual:
            return a <= b;
        case CompareOp::Greater:
            return a > b;
        case CompareOp::GreaterEqual:
            return a >= b;
        // holds answers Contains before it gets here; the case only completes the switch.
        case CompareOp::Contains:
            break;
    }
    return false;
}

}  // namespace

std::optional<CompareOp> compare_op(std::string_view text) {
    for (const auto& [name, op] : kOps) {
        if (name == text) return op;
    }
    return std::nullopt;
}

bool holds(std::string_view found, CompareOp op, std::string_view expected) {
    // An empty expected text is found at position 0 of anything, so it always holds.
    if (op == CompareOp::Contains) return found.find(expected) != std::string_view::npos;
    const std::optional<double> a = number(found);
    const std::optional<double> b = number(expected);
    // "10" equals "10.0" here although the texts differ; an empty answer against "5" takes the
    // text path below, where != holds and < does not.
    if (a && b) return compare_numbers(*a, op, *b);
    if (op == CompareOp::Equal) return found == expected;
    if (op == CompareOp::NotEqual) return found != expected;
    return false;
}

}  // namespace gb::app
