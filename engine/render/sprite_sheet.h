#pragma once
// A sheet of sprites: named frames of palette pixels and the animations made
// of them, as read from one text source file (see docs/sprite-format.md).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/render/palette.h"

namespace gb {

struct SpritePoint {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const SpritePoint&, const SpritePoint&) = default;
};

// Border widths of a 9-slice panel, in pixels from each edge: the corners stay
// as drawn, the edges stretch along their length, the middle fills the rest.
struct NineSlice {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const NineSlice&, const NineSlice&) = default;
};

struct SpriteFrame {
    std::string name;  // unique within its sheet
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // row-major, top row first
    SpritePoint pivot;         // pixels from the top-left corner; may lie outside the frame
    std::optional<NineSlice> slice;

    Rgba pixel(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

struct SpriteAnimation {
    std::string name;
    std::vector<std::string> frames;  // full sprite names, "sheet/frame"
    float frame_time = 0.0f;          // seconds per frame
    bool loop = false;
    std::vector<AnimationEvent> events;  // in frame order; the animators' event type
};

struct SpriteSheet {
    std::string name;  // e.g. "hero/hair": the source path under the sprites folder, without extension
    std::vector<SpriteFrame> frames;
    std::vector<SpriteAnimation> animations;

    const SpriteFrame* find_frame(std::string_view frame_name) const;
    const SpriteAnimation* find_animation(std::string_view animation_name) const;
};

struct SheetError {
    std::string file;
    int line = 0;
    std::string message;
    std::string to_string() const;  // "file:line: message"
};

}  // namespace gb
