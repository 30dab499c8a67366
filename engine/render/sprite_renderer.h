#pragma once
// A sprite drawn at its object's transform. Sprites are named; the renderer of the
// platform looks the picture up. Drawing order: sorting layer, then order within it.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite_frame_target.h"

namespace gb {

class SpriteRenderer : public Component, public SpriteFrameTarget {
public:
    SpriteRenderer() : Component("SpriteRenderer", WorldPiece::Sprite) {}
    explicit SpriteRenderer(std::string sprite) : Component("SpriteRenderer", WorldPiece::Sprite), sprite_(std::move(sprite)) {}

    const std::string& sprite() const { return sprite_; }
    // Copied into the renderer's own name, whose storage the next name reuses.
    void set_sprite(std::string_view sprite) { sprite_.assign(sprite); }
    void set_frame_sprite(std::string_view sprite) override { set_sprite(sprite); }

    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void set_alpha(float alpha) { color_.a = alpha; }

    const std::string& sorting_layer() const { return sorting_layer_; }
    void set_sorting_layer(std::string layer) { sorting_layer_ = std::move(layer); }
    int sorting_order() const { return sorting_order_; }
    void set_sorting_order(int order) { sorting_order_ = order; }

    bool flip_x() const { return flip_x_; }
    void set_flip_x(bool flip) { flip_x_ = flip; }
    bool flip_y() const { return flip_y_; }
    void set_flip_y(bool flip) { flip_y_ = flip; }

    // Sizes the picture apart from the object's scale, for art drawn finer than the world's
    // pixels: the object's scale can then stand for what it means to the game (a fish's size).
    float draw_scale() const { return draw_scale_; }
    void set_draw_scale(float scale) { draw_scale_ = scale; }

    // Drawn only while enabled on an active object, and only with a sprite to draw.
    bool visible() const { return is_active_and_enabled() && !sprite_.empty(); }

private:
    std::string sprite_;
    Color color_;
    std::string sorting_layer_ = "Default";
    int sorting_order_ = 0;
    bool flip_x_ = false;
    bool flip_y_ = false;
    float draw_scale_ = 1.0f;
};

}  // namespace gb
