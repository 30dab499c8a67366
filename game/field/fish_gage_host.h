#pragma once
// What the reel gauge asks of the field controller at a bite: the equipment, the bait it
// uses up, the boost and the hooked fish; and whom it tells when the hit area runs out.
#include <cstdint>

#include "game/field/fish_para_record.h"
#include "game/foundation/common_enums.h"

namespace gb::game {

class FishGageHost {
public:
    virtual ~FishGageHost() = default;
    virtual int32_t PUB_Get_Rod() const = 0;
    virtual int32_t PUB_Get_Dress() const = 0;
    // Uses one unit of the set bait; its id, or -1 when none is set.
    virtual int32_t PUB_Use_Food() = 0;
    virtual EN_BOOST PUB_Get_BoostMode() const = 0;
    virtual ST_FIHS_PARA PUB_Get_FishPara() const = 0;
    virtual void PUB_FS_FishingNG() = 0;
};

}  // namespace gb::game
