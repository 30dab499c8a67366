/*
 * Limits the fill fraction and cuts a rectangle down to its filled left part.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace gb {

void Image::set_fill_amount(float amount) {
    // A NaN fails the comparison and becomes 0.
    fill_amount_ = amount > 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

UiRect Image::filled_rect(const UiRect& rect) const {
    UiRect filled = rect;
    filled.x_max = rect.x_min + rect.width() * fill_amount_;
    return filled;
}

}  // namespace gb
