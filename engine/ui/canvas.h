#pragma once
// The root of a UI tree. Its rectangle is the whole canvas (portrait, 1080 units wide);
// canvases draw in the order of their sort order, lowest first.
#include "engine/core/component.h"

namespace gb {

class Canvas : public Component {
public:
    explicit Canvas(int sort_order = 0) : Component("Canvas"), sort_order_(sort_order) {}
    int sort_order() const { return sort_order_; }
    void set_sort_order(int order) { sort_order_ = order; }

    // Joins and leaves the UI system's canvases.
    void Awake() override;
    void OnDestroy() override;

private:
    int sort_order_;
};

// An object with a canvas and no canvas above it; a canvas inside another is an ordinary UI object.
bool is_root_canvas(const Object& object);

}  // namespace gb
