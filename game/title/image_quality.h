#pragma once
// The image quality setting: the fraction of the window's resolution the world and the UI
// are drawn at before they are scaled up. Every scene applies the stored choice when it is
// built, so a start into any scene draws as the player chose.
#include <array>
#include <cstddef>
#include <cstdint>

namespace gb {
class Engine;
}

namespace gb::game {

enum class EN_IMAGE_QUALTY : int32_t { LOW = 0, MIDDLE = 1, HI = 2, NUM = 3 };

inline constexpr std::array<float, 3> FIX_DPI_VAL = {0.75f, 0.85f, 1.0f};
static_assert(FIX_DPI_VAL.size() == static_cast<std::size_t>(EN_IMAGE_QUALTY::NUM));

// The stored quality ("KeyIMGQ"), Middle when absent or out of range.
int32_t StoredImageQuality();
void ApplyImageQuality(gb::Engine& engine, int32_t quality);
void ApplyStoredImageQuality(gb::Engine& engine);

}  // namespace gb::game
