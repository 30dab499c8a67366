#pragma once
// The townspeople's portraits: 17 face sets, each in the five face modes. A set's sprites are
// "people/faces/tNN_MODE" (NN the set, MODE the mode's name in lower case).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/foundation/enum_names.h"

namespace gb::game {

enum class EN_FACE_MODE : int32_t { NORMAL = 0, LAFU = 1, HEEL = 2, TOOTH_LAFU = 3, SUPRISE = 4 };

template <>
struct EnumNames<EN_FACE_MODE> {
    static constexpr EnumName<EN_FACE_MODE> names[] = {
        {EN_FACE_MODE::NORMAL, "NORMAL"},   {EN_FACE_MODE::LAFU, "LAFU"},
        {EN_FACE_MODE::HEEL, "HEEL"},       {EN_FACE_MODE::TOOTH_LAFU, "TOOTH_LAFU"},
        {EN_FACE_MODE::SUPRISE, "SUPRISE"},
    };
};

inline constexpr int32_t FACE_TYPE_COUNT = 17;  // T01_MAN_BLUE (0) to T16_WOMAN_BLACK2 (16)
inline constexpr int32_t FACE_MODE_COUNT = 5;

// The sprites of one set, indexed by EN_FACE_MODE.
struct FaceSet {
    std::array<std::string, FACE_MODE_COUNT> m_Face;
    const std::string& operator[](EN_FACE_MODE mode) const { return m_Face[static_cast<size_t>(mode)]; }
};

// The set of a face type; a type outside 0..16 gets set 0.
FaceSet GetFace(int32_t type);
// A person of his own look keeps his heads in his own sheet: "<sheet>/MODE".
FaceSet GetFaceOf(std::string_view sheet);

}  // namespace gb::game
