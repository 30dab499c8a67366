#pragma once
// The conditions of `until` and `expect`: QUERY OP VALUE. Two numbers compare as
// numbers; anything else compares as text, and is neither smaller nor greater.
#include <optional>
#include <string>
#include <string_view>

namespace gb::app {

enum class CompareOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains };

// "==", "!=", "<", "<=", ">", ">=" or "contains"; nothing for anything else.
std::optional<CompareOp> compare_op(std::string_view text);

// Whether `found` OP `expected` holds.
bool holds(std::string_view found, CompareOp op, std::string_view expected);

struct Condition {
    std::string query;
    std::string op_text;
    CompareOp op = CompareOp::Equal;
    std::string value;
};

}  // namespace gb::app
