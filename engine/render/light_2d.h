#pragma once
// A 2D light of the world. The global light sets the colour the whole world is lit by
// (white: as drawn; black: dark but for point lights); point lights add their colour
// around their object, fading from full inside the inner radius to nothing at the outer
// radius. With no active global light the world is lit white. UI is never lit.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

enum class LightKind { Global, Point };

class Light2D : public Component {
public:
    explicit Light2D(LightKind kind = LightKind::Point) : Component("Light2D", WorldPiece::Light), kind_(kind) {}

    LightKind kind() const { return kind_; }
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    float intensity() const { return intensity_; }
    void set_intensity(float intensity) { intensity_ = intensity > 0.0f ? intensity : 0.0f; }
    // World units; the outer radius never falls below the inner one.
    float inner_radius() const { return inner_radius_; }
    float outer_radius() const { return outer_radius_ > inner_radius_ ? outer_radius_ : inner_radius_; }
    void set_radii(float inner, float outer) {
        inner_radius_ = inner > 0.0f ? inner : 0.0f;
        outer_radius_ = outer > 0.0f ? outer : 0.0f;
    }

private:
    LightKind kind_;
    Color color_;
    float intensity_ = 1.0f;
    float inner_radius_ = 0.0f;
    float outer_radius_ = 1.0f;
};

}  // namespace gb
