#pragma once
// Text keys are enumerators whose names are the row keys of the text tables. One list
// per enumeration, written as X(NAME, value) lines, makes both the enumeration and its
// name table; a compile-time check keeps names and values distinct.
#include <array>
#include <concepts>
#include <span>
#include <string_view>
#include <type_traits>

#include "game/foundation/enum_names.h"

namespace gb::game {

template <class E>
constexpr bool HasDistinctEntries(std::span<const EnumName<E>> table) {
    for (size_t i = 0; i < table.size(); ++i) {
        for (size_t j = i + 1; j < table.size(); ++j) {
            if (table[i].value == table[j].value || table[i].name == table[j].name) return false;
        }
    }
    return true;
}

// An enumeration whose names are text keys: it has a name table found through EnumNames.
template <class E>
concept TextKey = std::is_enum_v<E> && requires(E key) {
    { EnumNames(key) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// The text key of an enumerator; empty for a value outside the enumeration.
template <TextKey E>
constexpr std::string_view KeyName(E key) {
    return NameOf(std::span<const EnumName<E>>(EnumNames(key)), key);
}

}  // namespace gb::game

#define GB_TEXT_KEY_ENUMERATOR(name, value) name = value,
#define GB_TEXT_KEY_NAME_ENTRY(name, value) EnumName<Key>{Key::name, #name},

// Defines enum class Enum from LIST, then Enum_NAMES and EnumNames(Enum). Extra
// enumerators that are no text keys (a count) follow the list inside the enumeration.
#define GB_TEXT_KEYS(Enum, LIST, ...)                                   \
    enum class Enum : int { LIST(GB_TEXT_KEY_ENUMERATOR) __VA_ARGS__ }; \
    inline constexpr auto Enum##_NAMES = [] {                           \
        using Key = Enum;                                               \
        return std::array{LIST(GB_TEXT_KEY_NAME_ENTRY)};                \
    }();                                                                \
    constexpr std::span<const EnumName<Enum>> EnumNames(Enum) {         \
        return Enum##_NAMES;                                            \
    }                                                                   \
    static_assert(HasDistinctEntries(EnumNames(Enum{})), #Enum " repeats a name or a value")
