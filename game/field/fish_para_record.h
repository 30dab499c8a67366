#pragma once
// The record of one fish: carried by its shadow and handed on when it bites.
#include <cstdint>

#include "game/foundation/fish_kinds.h"

namespace gb::game {

struct ST_FIHS_PARA {
    EN_KIND_FISH m_KindFish = EN_KIND_FISH{};
    int32_t m_KindFishSize = 0;  // FishPara::SIZE_S, SIZE_M or SIZE_L
    float m_FishSize = 0.0f;     // cm
    int32_t m_StageNum = 0;      // EN_ISLANDNUM value it was spawned in
    bool m_FlagBoss = false;
    int32_t m_Areaidx = 0;    // area index in the spawner, -1 for none
    bool m_FlagMain = false;  // main layer (true) or sub layer
};

}  // namespace gb::game
