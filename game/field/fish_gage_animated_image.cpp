/*
 * Puts each animation frame's sprite on the Image of the same object, and does nothing without
 * one.
 */
#include "game/field/fish_gage_animated_image.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace gb::game {

void FishGageAnimatedImage::set_frame_sprite(std::string_view sprite) {
    if (auto* image = object().get_component<gb::Image>()) image->set_sprite(std::string(sprite));
}

}  // namespace gb::game
