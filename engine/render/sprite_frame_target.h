#pragma once
// Anything an animator can show its current frame on: a world sprite or a UI image.
#include <string_view>

namespace gb {

class SpriteFrameTarget {
public:
    virtual ~SpriteFrameTarget() = default;
    virtual void set_frame_sprite(std::string_view sprite) = 0;
};

}  // namespace gb
