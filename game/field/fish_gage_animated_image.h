#pragma once
// Lets an animator show its frames on a UI image: the gauge's hearts and its hit flash.
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/sprite_frame_target.h"

namespace gb::game {

class FishGageAnimatedImage : public gb::Component, public gb::SpriteFrameTarget {
public:
    FishGageAnimatedImage() : Component("FishGageAnimatedImage") {}
    void set_frame_sprite(std::string_view sprite) override;
};

}  // namespace gb::game
