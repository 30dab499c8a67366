#pragma once
// Enumerator names are save keys and text keys, so every enumeration that reaches
// the disk or the text tables carries a table of its names next to its values.
#include <cstddef>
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

// Specialised next to each named enumeration with `static constexpr EnumName<E> names[]`,
// so callers write NameOf(EN_ROD::R01_WOOD) without naming the table.
template <class E>
struct EnumNames;

template <class E>
constexpr std::span<const EnumName<E>> NamesOf() {
    return EnumNames<E>::names;
}

template <class E>
constexpr std::string_view NameOf(E value) {
    return NameOf(NamesOf<E>(), value);
}

template <class E>
constexpr std::optional<E> ValueOf(std::string_view name) {
    return ValueOf(NamesOf<E>(), name);
}

// Compile-time checks of a name table: a copy-paste slip fails the build.
template <class E>
constexpr bool NamesAreDistinct() {
    const auto table = NamesOf<E>();
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (table[i].value == table[j].value || table[i].name == table[j].name) return false;
        }
    }
    return true;
}

// Every value from 0 to `num` - 1 has a name.
template <class E>
constexpr bool NamesCoverRange(E num) {
    for (int i = 0; i < static_cast<int>(num); ++i) {
        if (NameOf(static_cast<E>(i)).empty()) return false;
    }
    return true;
}

// The table position of an enumerator that indexes a table.
template <class E>
constexpr std::size_t ToIndex(E value) {
    return static_cast<std::size_t>(value);
}

}  // namespace gb::game
