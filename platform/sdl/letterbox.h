#pragma once
// Where the portrait game sits in a window of any shape: the largest 9:16 area that fits,
// centred, with black bars around it. When the window is at least the 540 x 960 base size,
// the area snaps to a whole multiple of it if that keeps most of the room, so art pixels
// stay even; otherwise it keeps exactly 9:16 in whole pixels.
#include <optional>

#include "engine/core/math.h"

namespace gb::sdl {

inline constexpr int kBaseWidth = 540;
inline constexpr int kBaseHeight = 960;

// Pixels of the drawable, origin at the top left, y down (as the window reports them).
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

PixelRect fit_letterbox(int drawable_width, int drawable_height);

// A drawable point (top-left origin, y down) in the UI's screen convention: pixels of the
// game area from its bottom-left corner, y up. Nothing for a point in the bars.
std::optional<Vec2> to_game_screen(const PixelRect& area, Vec2 drawable_point);
// The same, held at the edge of the game area: a drag that leaves it still moves and lets go.
Vec2 to_game_screen_clamped(const PixelRect& area, Vec2 drawable_point);

}  // namespace gb::sdl
