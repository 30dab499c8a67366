#pragma once
// One fish as a shadow carries it and as the field controller, the reel gauge and the battle
// frog copy it on a bite.
#include <cstdint>

#include "game/foundation/fish_kinds.h"

namespace gb::game {

struct ST_FIHS_PARA {
    EN_KIND_FISH m_KindFish = EN_KIND_FISH::N001_FUNANGO;
    int32_t m_KindFishSize = 0;  // FishPara::SIZE_S, SIZE_M or SIZE_L
    float m_FishSize = 0.0f;     // cm
    int32_t m_StageNum = 0;      // the EN_ISLANDNUM it was spawned in
    bool m_FlagBoss = false;
    int32_t m_Areaidx = -1;   // spawner area, -1 for none
    bool m_FlagMain = false;  // main layer, else sub layer
};

}  // namespace gb::game
