#include "engine/ui/ui_mesh.h"

#include <algorithm>
#include <cmath>

namespace gb {
namespace {

uint8_t to_byte(float channel) {
    if (!(channel > 0.0f)) return 0;  // NaN too
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<uint8_t>(std::nearbyint(std::min(channel, 1.0f) * 255.0f));
}

}  // namespace

Color32 to_color32(Color color) {
    return {to_byte(color.r), to_byte(color.g), to_byte(color.b), to_byte(color.a)};
}

}  // namespace gb
