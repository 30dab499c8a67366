/*
 * Turns the stored quality index into the device's render scale.
 */
#include "game/title/image_quality.h"

#include "engine/engine.h"
#include "game/foundation/common.h"

namespace gb::game {

int32_t StoredImageQuality() {
    return Common::Get_GlobalIndex(Common::KEY_IMGQ, static_cast<int32_t>(EN_IMAGE_QUALTY::MIDDLE),
                                   static_cast<int32_t>(EN_IMAGE_QUALTY::NUM));
}

void ApplyImageQuality(gb::Engine& engine, int32_t quality) {
    // The index is used unchecked, so callers must pass 0 to 2; quality 1 gives a scale of 0.85.
    engine.device().set_render_scale(FIX_DPI_VAL[static_cast<std::size_t>(quality)]);
}

void ApplyStoredImageQuality(gb::Engine& engine) {
    ApplyImageQuality(engine, StoredImageQuality());
}

}  // namespace gb::game
