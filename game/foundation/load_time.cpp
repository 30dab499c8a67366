/*
 * Maps a loading kind to one of three waiting times held in Common.
 */
#include "game/foundation/load_time.h"

namespace gb::game {

float GetLoadTime(Common::EN_KIND_LOADTIME kind) {
    switch (kind) {
        case Common::EN_KIND_LOADTIME::KIND_LOADTIME_FIN:
            return Common::LOADTIME_FIN_DOUGA;
        case Common::EN_KIND_LOADTIME::KIND_LOADTIME_APPWAKE:
            return Common::LOADTIME_APPWAKE_DOUGA;
        case Common::EN_KIND_LOADTIME::KIND_LOADTIME:
            break;
    }
    // Reached by KIND_LOADTIME's break and by values matching no case.
    return Common::LOADTIME_DOUGA;
}

}  // namespace gb::game
