#pragma once
// Per stage (EN_ISLANDNUM value): whether it makes fish, where the golden frog may appear,
// whether its sub layer is used, and the fish kinds its areas draw from. A kind listed
// several times in a row is drawn that much more often.
#include <array>
#include <cstdint>

#include "game/foundation/fish_kinds.h"

namespace gb::game {

struct StageTables {
    static constexpr int32_t MAX_STAGE = 13;
    static constexpr int32_t MAX_KINDFISHSTAGE = 15;
    static constexpr int32_t MAX_KINDFISHSTAGE_SUB = 10;

    struct StageRule {
        bool makeFish;
        bool goldMain;
        bool subActive;
        bool goldSub;
    };

    static constexpr std::array<StageRule, MAX_STAGE> Rules{{
        {true, false, true, true},     // FIRSTISLAND
        {true, true, false, false},    // Cossack
        {true, true, false, false},    // DADAN
        {true, false, false, false},   // MITURIN
        {true, true, false, false},    // THE_PADOC
        {false, false, false, false},  // KAITEISHINDEN
        {true, false, true, true},     // AREA_H_MIZUUMI
        {true, true, false, false},    // AREA_H_HOUSE
        {true, false, false, false},   // AREA_I_TITEI
        {true, true, true, false},     // AREA_I_DOUKUTU_MIDDLE
        {true, true, false, false},    // AREA_C_DOUKUTU_RIGHT
        {true, true, false, false},    // AREA_C_DOUKUTU_LEFT
        {true, false, true, true},     // AREA_G_DOUKUTU_FIRST
    }};

    // Fish kinds by EN_KIND_FISH value; 31 (NUM) fills the rows of stages that make none.
    static constexpr std::array<std::array<int32_t, MAX_KINDFISHSTAGE>, MAX_STAGE> m_kindFishStage{{
        {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {2, 2, 3, 3, 4, 4, 4, 5, 5, 7, 7, 27, 28, 28, 28},
        {4, 4, 8, 8, 19, 22, 22, 23, 23, 23, 24, 30, 30, 30, 30},
        {13, 13, 13, 13, 13, 13, 14, 14, 14, 15, 15, 15, 18, 18, 25},
        {4, 7, 9, 10, 11, 19, 22, 24, 27, 28, 30, 27, 11, 9, 10},
        {31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1},
        {4, 5, 6, 9, 10, 11, 19, 22, 23, 24, 4, 5, 11, 22, 10},
        {20, 20, 20, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21},
        {2, 3, 4, 5, 6, 9, 10, 11, 19, 22, 23, 24, 27, 11, 11},
        {2, 3, 4, 5, 6, 9, 10, 11, 19, 22, 23, 24, 10, 10, 10},
        {2, 3, 4, 5, 6, 9, 10, 11, 19, 22, 23, 24, 23, 23, 24},
        {2, 3, 4, 5, 2, 3, 4, 5, 2, 3, 2, 3, 4, 5, 2},
    }};

    static constexpr std::array<std::array<int32_t, MAX_KINDFISHSTAGE_SUB>, MAX_STAGE> m_kindFishStage_SUB{{
        {2, 3, 4, 5, 2, 3, 4, 5, 4, 4},
        {31, 31, 31, 31, 31, 31, 31, 31, 31, 31},
        {31, 31, 31, 31, 31, 31, 31, 31, 31, 31},
        {31, 31, 31, 31, 31, 31, 31, 31, 31, 31},
        {31, 31, 31, 31, 31, 31, 31, 31, 31, 31},
        {31, 31, 31, 31, 31, 31, 31, 31, 31, 31},
        {4, 5, 6, 9, 10, 11, 19, 22, 23, 24},
        {31, 31, 31, 31, 31, 31, 31, 31, 31, 31},
        {31, 31, 31, 31, 31, 31, 31, 31, 31, 31},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 29},
        {31, 31, 31, 31, 31, 31, 31, 31, 31, 31},
        {31, 31, 31, 31, 31, 31, 31, 31, 31, 31},
        {12, 12, 16, 16, 16, 16, 17, 17, 17, 17},
    }};

    static bool InRange(int32_t stage) { return stage >= 0 && stage < MAX_STAGE; }
};

}  // namespace gb::game
