#pragma once
// Stacks the active children from the top down, with padding and spacing between them.
// A child is as tall as it asks (its preferred height) or else as it is; children are
// stretched to the inner width unless told otherwise. The group can grow to fit its children.
#include "engine/core/component.h"

namespace gb {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

class VerticalLayoutGroup : public Component {
public:
    VerticalLayoutGroup() : Component("VerticalLayoutGroup") {}

    Padding padding() const { return padding_; }
    void set_padding(Padding padding) { padding_ = padding; }
    float spacing() const { return spacing_; }
    void set_spacing(float spacing) { spacing_ = spacing; }
    bool stretch_child_width() const { return stretch_width_; }
    void set_stretch_child_width(bool on) { stretch_width_ = on; }
    bool fit_height() const { return fit_height_; }
    void set_fit_height(bool on) { fit_height_ = on; }

    // The height the children and padding need.
    float content_height() const;
    // Grows the group to its content height when it fits its children.
    void fit();
    // Places the children; called by the UI layout pass once sizes are known.
    void arrange();

private:
    Padding padding_;
    float spacing_ = 0.0f;
    bool stretch_width_ = true;
    bool fit_height_ = false;
};

}  // namespace gb
