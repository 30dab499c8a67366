#pragma once
// The game area in drawable pixels, and the maps into it from the canvas (1080 units
// wide, y up) and from the game's screen convention (area pixels from the bottom left).
#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/math.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_system.h"
#include "platform/sdl/letterbox.h"

namespace gb::sdl {

struct PixelSpace {
    PixelRect area;

    float canvas_scale() const { return static_cast<float>(area.width) / UiSystem::kReferenceSize.x; }
    Vec2 size() const { return {static_cast<float>(area.width), static_cast<float>(area.height)}; }

    SDL_FPoint from_screen(Vec2 screen) const {
        return {static_cast<float>(area.x) + screen.x, static_cast<float>(area.y + area.height) - screen.y};
    }
    SDL_FPoint from_canvas(Vec2 canvas) const { return from_screen(canvas * canvas_scale()); }

    SDL_Rect whole() const { return {area.x, area.y, area.width, area.height}; }
    // A canvas rectangle as a clip inside the area.
    SDL_Rect clip(const std::optional<UiRect>& canvas_clip) const {
        if (!canvas_clip) return whole();
        const SDL_FPoint top_left = from_canvas({canvas_clip->x_min, canvas_clip->y_max});
        const SDL_FPoint bottom_right = from_canvas({canvas_clip->x_max, canvas_clip->y_min});
        const int x0 = std::max(area.x, static_cast<int>(top_left.x));
        const int y0 = std::max(area.y, static_cast<int>(top_left.y));
        const int x1 = std::min(area.x + area.width, static_cast<int>(bottom_right.x));
        const int y1 = std::min(area.y + area.height, static_cast<int>(bottom_right.y));
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
};

inline Uint8 to_channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}
inline SDL_Color to_sdl(Color c) {
    return {to_channel(c.r), to_channel(c.g), to_channel(c.b), to_channel(c.a)};
}
inline SDL_Color to_sdl(Color32 c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace gb::sdl
