/*
 * Stores a colour and calls the change hook only when it differs.
 */
#include "engine/ui/graphic.h"

namespace gb {

void Graphic::set_color(Color color) {
    if (color == color_) return;
    color_ = color;
    on_color_changed();
}

}  // namespace gb
