#pragma once
// The materials a catch leaves behind. A material's name is "MAT_" + fish number +
// "_" + running number + "_" + rank letter; the names are text keys and the values
// are stored in the bag and the item box. NULL is spelt NULL_ (the plain spelling
// is a macro); its name text stays "NULL".
#include <cstdint>

#include "game/foundation/enum_names.h"

namespace gb::game {

// MAT_NOT_GET is the text key of the line shown when nothing was obtained; NULL_ is an empty slot.
enum class EN_MAT : int32_t {
    MAT_NOT_GET = -2,
    NULL_ = -1,
    MAT_N001_1_D = 0,
    MAT_N001_2_D = 1,
    MAT_N002_1_D = 2,
    MAT_N002_2_D = 3,
    MAT_N003_1_D = 4,
    MAT_N004_1_D = 5,
    MAT_N005_1_D = 6,
    MAT_N005_2_C = 7,
    MAT_N006_1_D = 8,
    MAT_N006_2_C = 9,
    MAT_N007_1_C = 10,
    MAT_N007_2_C = 11,
    MAT_N007_3_B = 12,
    MAT_N008_1_D = 13,
    MAT_N008_2_C = 14,
    MAT_N009_1_D = 15,
    MAT_N010_1_C = 16,
    MAT_N010_2_B = 17,
    MAT_N011_1_C = 18,
    MAT_N011_2_B = 19,
    MAT_N012_1_C = 20,
    MAT_N012_2_B = 21,
    MAT_N013_1_D = 22,
    MAT_N013_2_C = 23,
    MAT_N014_1_D = 24,
    MAT_N014_2_C = 25,
    MAT_N015_1_D = 26,
    MAT_N016_1_D = 27,
    MAT_N017_1_D = 28,
    MAT_N018_1_D = 29,
    MAT_N019_1_D = 30,
    MAT_N020_1_B = 31,
    MAT_N021_1_D = 32,
    MAT_N021_2_C = 33,
    MAT_N022_1_D = 34,
    MAT_N022_2_C = 35,
    MAT_N023_1_D = 36,
    MAT_N024_1_D = 37,
    MAT_N025_1_C = 38,
    MAT_N026_1_B = 39,
    MAT_N026_2_B = 40,
    MAT_N027_1_IMPOTANT = 41,
    MAT_N028_1_D = 42,
    MAT_N029_1_D = 43,
    MAT_N030_1_B = 44,
    MAT_N031_1_D = 45,
    MAT_N031_2_C = 46,
    NUM = 47,
};

template <>
struct EnumNames<EN_MAT> {
    static constexpr EnumName<EN_MAT> names[] = {
        {EN_MAT::MAT_NOT_GET, "MAT_NOT_GET"},   {EN_MAT::NULL_, "NULL"},
        {EN_MAT::MAT_N001_1_D, "MAT_N001_1_D"}, {EN_MAT::MAT_N001_2_D, "MAT_N001_2_D"},
        {EN_MAT::MAT_N002_1_D, "MAT_N002_1_D"}, {EN_MAT::MAT_N002_2_D, "MAT_N002_2_D"},
        {EN_MAT::MAT_N003_1_D, "MAT_N003_1_D"}, {EN_MAT::MAT_N004_1_D, "MAT_N004_1_D"},
        {EN_MAT::MAT_N005_1_D, "MAT_N005_1_D"}, {EN_MAT::MAT_N005_2_C, "MAT_N005_2_C"},
        {EN_MAT::MAT_N006_1_D, "MAT_N006_1_D"}, {EN_MAT::MAT_N006_2_C, "MAT_N006_2_C"},
        {EN_MAT::MAT_N007_1_C, "MAT_N007_1_C"}, {EN_MAT::MAT_N007_2_C, "MAT_N007_2_C"},
        {EN_MAT::MAT_N007_3_B, "MAT_N007_3_B"}, {EN_MAT::MAT_N008_1_D, "MAT_N008_1_D"},
        {EN_MAT::MAT_N008_2_C, "MAT_N008_2_C"}, {EN_MAT::MAT_N009_1_D, "MAT_N009_1_D"},
        {EN_MAT::MAT_N010_1_C, "MAT_N010_1_C"}, {EN_MAT::MAT_N010_2_B, "MAT_N010_2_B"},
        {EN_MAT::MAT_N011_1_C, "MAT_N011_1_C"}, {EN_MAT::MAT_N011_2_B, "MAT_N011_2_B"},
        {EN_MAT::MAT_N012_1_C, "MAT_N012_1_C"}, {EN_MAT::MAT_N012_2_B, "MAT_N012_2_B"},
        {EN_MAT::MAT_N013_1_D, "MAT_N013_1_D"}, {EN_MAT::MAT_N013_2_C, "MAT_N013_2_C"},
        {EN_MAT::MAT_N014_1_D, "MAT_N014_1_D"}, {EN_MAT::MAT_N014_2_C, "MAT_N014_2_C"},
        {EN_MAT::MAT_N015_1_D, "MAT_N015_1_D"}, {EN_MAT::MAT_N016_1_D, "MAT_N016_1_D"},
        {EN_MAT::MAT_N017_1_D, "MAT_N017_1_D"}, {EN_MAT::MAT_N018_1_D, "MAT_N018_1_D"},
        {EN_MAT::MAT_N019_1_D, "MAT_N019_1_D"}, {EN_MAT::MAT_N020_1_B, "MAT_N020_1_B"},
        {EN_MAT::MAT_N021_1_D, "MAT_N021_1_D"}, {EN_MAT::MAT_N021_2_C, "MAT_N021_2_C"},
        {EN_MAT::MAT_N022_1_D, "MAT_N022_1_D"}, {EN_MAT::MAT_N022_2_C, "MAT_N022_2_C"},
        {EN_MAT::MAT_N023_1_D, "MAT_N023_1_D"}, {EN_MAT::MAT_N024_1_D, "MAT_N024_1_D"},
        {EN_MAT::MAT_N025_1_C, "MAT_N025_1_C"}, {EN_MAT::MAT_N026_1_B, "MAT_N026_1_B"},
        {EN_MAT::MAT_N026_2_B, "MAT_N026_2_B"}, {EN_MAT::MAT_N027_1_IMPOTANT, "MAT_N027_1_IMPOTANT"},
        {EN_MAT::MAT_N028_1_D, "MAT_N028_1_D"}, {EN_MAT::MAT_N029_1_D, "MAT_N029_1_D"},
        {EN_MAT::MAT_N030_1_B, "MAT_N030_1_B"}, {EN_MAT::MAT_N031_1_D, "MAT_N031_1_D"},
        {EN_MAT::MAT_N031_2_C, "MAT_N031_2_C"}, {EN_MAT::NUM, "NUM"},
    };
};
static_assert(NamesAreDistinct<EN_MAT>());
static_assert(NamesCoverRange(EN_MAT::NUM));

enum class EN_MAT_RANK : int32_t {
    RANK_D = 0,
    RANK_C = 1,
    RANK_B = 2,
    RANK_A = 3,
    RANK_S = 4,
    NULL_ = -1,
};

enum class EN_MAT_GETNUM : int32_t {
    RANK_D = 0,
    RANK_C = 1,
    RANK_B = 2,
    RANK_A = 3,
    RANK_S = 4,
    NULL_ = -1,
};

// The rank is the last letter of the name; the golden frog counts as rank D.
// Values that name no material (NULL_, MAT_NOT_GET, out of range) have no rank.
constexpr EN_MAT_RANK GetMatRank(EN_MAT mat) {
    if (mat == EN_MAT::MAT_N027_1_IMPOTANT) return EN_MAT_RANK::RANK_D;
    if (mat < EN_MAT{0} || mat >= EN_MAT::NUM) return EN_MAT_RANK::NULL_;
    switch (NameOf(mat).back()) {
        case 'D':
            return EN_MAT_RANK::RANK_D;
        case 'C':
            return EN_MAT_RANK::RANK_C;
        case 'B':
            return EN_MAT_RANK::RANK_B;
        case 'A':
            return EN_MAT_RANK::RANK_A;
        case 'S':
            return EN_MAT_RANK::RANK_S;
        default:
            return EN_MAT_RANK::NULL_;
    }
}

// Every material's name ends in a rank letter (the golden frog aside).
static_assert([] {
    for (int i = 0; i < static_cast<int>(EN_MAT::NUM); ++i) {
        if (GetMatRank(static_cast<EN_MAT>(i)) == EN_MAT_RANK::NULL_) return false;
    }
    return true;
}());

}  // namespace gb::game
