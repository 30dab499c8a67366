#pragma once
// Drives its object's rectangle to a preferred size. An axis left unset follows the
// preferred size of a text on the same object, if there is one, else is left alone.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace gb {

class LayoutElement : public Component {
public:
    LayoutElement() : Component("LayoutElement") {}

    std::optional<float> preferred_width() const { return width_; }
    std::optional<float> preferred_height() const { return height_; }
    void set_preferred_width(std::optional<float> width) { width_ = width; }
    void set_preferred_height(std::optional<float> height) { height_ = height; }
    // Both axes at once, as a size tween sets them.
    void set_preferred_size(Vec2 size);
    // The size being asked for, unset axes read as 0.
    Vec2 preferred_size() const { return {width_.value_or(0.0f), height_.value_or(0.0f)}; }

private:
    std::optional<float> width_;
    std::optional<float> height_;
};

struct PreferredSize {
    std::optional<float> width;
    std::optional<float> height;
};

// What an object asks of a layout: its active layout element's values, a text's size for what
// those leave unset.
PreferredSize preferred_size_of(const Object& object);

}  // namespace gb
