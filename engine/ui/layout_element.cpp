/*
 * Works out the size an object asks for, axis by axis: an enabled layout element answers first and
 * an enabled text fills in what is unset.
 */
#include "engine/ui/layout_element.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace gb {

void LayoutElement::set_preferred_size(Vec2 size) {
    width_ = size.x;
    height_ = size.y;
}

PreferredSize preferred_size_of(const Object& object) {
    PreferredSize size;
    if (auto* element = object.get_component<LayoutElement>(); element && element->enabled()) {
        size = {element->preferred_width(), element->preferred_height()};
    }
    if (auto* text = object.get_component<Text>(); text && text->enabled()) {
        // A width set to 0 still counts as set, so the text does not replace it.
        if (!size.width) size.width = text->preferred_size().x;
        if (!size.height) size.height = text->preferred_size().y;
    }
    return size;
}

}  // namespace gb
