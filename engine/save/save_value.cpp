/*
 * Turns the variant index of a stored value into its kind's name.
 */
#include "engine/save/save_value.h"

namespace gb {

std::string_view kind_name(const SaveValue& value) {
    // Must follow the order of SaveValue's alternatives: a bool has index 2.
    static constexpr std::string_view kNames[] = {"int", "float", "bool", "string"};
    return kNames[value.index()];
}

}  // namespace gb
