#pragma once
// A sprite drawn over the object's rectangle, tinted by its colour. A fill amount below 1
// draws only the left part of it (a bar filling from the left).
#include <string>
#include <string_view>

#include "engine/render/sprite_frame_target.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_math.h"

namespace gb {

// An animator on the same object shows its frames on the image.
class Image : public Graphic, public SpriteFrameTarget {
public:
    explicit Image(std::string sprite = {}) : Graphic("Image", true), sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    // Copied into the image's own name, whose storage the next name reuses.
    void set_sprite(std::string_view sprite) { sprite_.assign(sprite); }
    void set_frame_sprite(std::string_view sprite) override { set_sprite(sprite); }

    float fill_amount() const { return fill_amount_; }
    // Clamped to 0..1.
    void set_fill_amount(float amount);
    // The part of a rectangle of this image that is drawn.
    UiRect filled_rect(const UiRect& rect) const;

    // Nine-slice sprites keep their borders and stretch their middle.
    bool nine_slice() const { return nine_slice_; }
    void set_nine_slice(bool on) { nine_slice_ = on; }

private:
    std::string sprite_;
    float fill_amount_ = 1.0f;
    bool nine_slice_ = false;
};

}  // namespace gb
