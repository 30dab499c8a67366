#pragma once
// What the rest window needs of the day's clock, which the day and night of the islands keep.
#include <cstdint>

namespace gb::game {

class DayClock {
public:
    virtual ~DayClock() = default;
    virtual bool PUB_IsNight() const = 0;
    // Sets the clock to `hour`, through a fade to black when `fade`.
    virtual void PUB_Set_GameTime(int32_t hour, bool fade, bool silent) = 0;
};

}  // namespace gb::game
