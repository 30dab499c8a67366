/*
 * Turns a window size into the centred game rectangle, and pointer positions into that rectangle's
 * own coordinates. The rectangle from fit_letterbox is passed back to the two point functions,
 * which share flip_into and differ only in how they treat a point outside: one gives nothing, the
 * other clamps it first.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>

namespace gb::sdl {
namespace {

// A whole multiple of the base is worth these bars; more room lost than this is not.
constexpr double kMinSnappedShare = 0.85;

// Both edges count as inside, matching the furthest values the clamped variant can produce.
bool inside(const PixelRect& area, Vec2 p) {
    return p.x >= static_cast<float>(area.x) && p.x <= static_cast<float>(area.x + area.width) &&
           p.y >= static_cast<float>(area.y) && p.y <= static_cast<float>(area.y + area.height);
}

Vec2 flip_into(const PixelRect& area, Vec2 p) {
    return {p.x - static_cast<float>(area.x), static_cast<float>(area.y + area.height) - p.y};
}

}  // namespace

PixelRect fit_letterbox(int drawable_width, int drawable_height) {
    if (drawable_width <= 0 || drawable_height <= 0) return {};
    // Sizes in steps of 9 x 16 pixels keep the ratio exact.
    int steps = std::min(drawable_width / 9, drawable_height / 16);
    // For 1170 x 2000, steps is min(130, 125) = 125, a width of 1125. The multiple is 2, and 1080
    // is at least 0.85 * 1125 = 956.25, so steps becomes 120 and the area 1080 x 1920. For 800 x
    // 1500 the width is 792; 540 falls short of 673.2, so 792 x 1408 stays.
    const int multiple = steps * 9 / kBaseWidth;
    if (multiple >= 1 && multiple * kBaseWidth >= kMinSnappedShare * steps * 9)
        steps = multiple * kBaseWidth / 9;
    const int width = steps * 9;
    const int height = steps * 16;
    return {(drawable_width - width) / 2, (drawable_height - height) / 2, width, height};
}

std::optional<Vec2> to_game_screen(const PixelRect& area, Vec2 drawable_point) {
    if (area.empty() || !inside(area, drawable_point)) return std::nullopt;
    return flip_into(area, drawable_point);
}

Vec2 to_game_screen_clamped(const PixelRect& area, Vec2 drawable_point) {
    const Vec2 p{
        std::clamp(drawable_point.x, static_cast<float>(area.x), static_cast<float>(area.x + area.width)),
        std::clamp(drawable_point.y, static_cast<float>(area.y), static_cast<float>(area.y + area.height))};
    return flip_into(area, p);
}

}  // namespace gb::sdl
