#pragma once
// Enumerator names are save keys and text keys, so every enumeration that reaches
// the disk or the text tables carries a table of its names next to its values.
#include <optional>
#include <span>
#include <string_view>

namespace gb::game {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// The name of `value`, or an empty view when the table has none.
template <class E>
constexpr std::string_view NameOf(std::span<const EnumName<E>> table, E value) {
    for (const auto& entry : table) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

template <class E>
constexpr std::optional<E> ValueOf(std::span<const EnumName<E>> table, std::string_view name) {
    for (const auto& entry : table) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

}  // namespace gb::game
