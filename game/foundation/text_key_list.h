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

// An enumeration whose names are text keys: it has a name table in EnumNames.
template <class E>
concept TextKey = std::is_enum_v<E> && requires {
    { NamesOf<E>() } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// The text key of an enumerator; empty for a value outside the enumeration.
template <TextKey E>
constexpr std::string_view KeyName(E key) {
    return NameOf(key);
}

}  // namespace gb::game

#define GB_TEXT_KEY_ENUMERATOR(name, value) name = value,
#define GB_TEXT_KEY_NAME_ENTRY(name, value) EnumName<Key>{Key::name, #name},

// Defines enum class Enum from LIST and its EnumNames table. Extra enumerators that
// are no text keys (a count) follow the list inside the enumeration.
#define GB_TEXT_KEYS(Enum, LIST, ...)                                             \
    enum class Enum : int { LIST(GB_TEXT_KEY_ENUMERATOR) __VA_ARGS__ };           \
    template <>                                                                   \
    struct EnumNames<Enum> {                                                      \
        using Key = Enum;                                                         \
        static constexpr EnumName<Enum> names[] = {LIST(GB_TEXT_KEY_NAME_ENTRY)}; \
    };                                                                            \
    static_assert(NamesAreDistinct<Enum>(), #Enum " repeats a name or a value")
