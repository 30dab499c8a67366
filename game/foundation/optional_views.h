#pragma once
// Views are scene-set and may be absent (a window built later, a test scene): these do
// nothing for a missing view.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace gb::game {

template <class View>
View* ViewAt(const std::vector<View*>& views, int32_t idx) {
    return idx >= 0 && static_cast<std::size_t>(idx) < views.size() ? views[static_cast<std::size_t>(idx)]
                                                                    : nullptr;
}

inline void SetText(gb::Text* text, std::string value) {
    if (text) text->set_text(std::move(value));
}

inline void SetColor(gb::Graphic* graphic, gb::Color color) {
    if (graphic) graphic->set_color(color);
}

inline void SetSprite(gb::Image* image, std::string sprite) {
    if (image) image->set_sprite(std::move(sprite));
}

inline void SetShown(gb::Object* object, bool shown) {
    if (object) object->set_active(shown);
}

inline void SetShown(gb::Component* view, bool shown) {
    if (view) view->object().set_active(shown);
}

}  // namespace gb::game
