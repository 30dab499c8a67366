/*
 * Builds the path of a scene object by walking up its parents, and matches a name or partial path
 * against the same chain from its last part upwards.
 */
#include "app/automation/scene_lookup.h"

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace gb::app {

std::string object_path(const Object& object) {
    std::string path = object.name();
    for (const Object* o = object.parent(); o; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

// For "Menu/Title" the object must be called Title and its parent Menu; what lies above Menu is
// not looked at.
bool names_object(const Object& object, std::string_view name_or_path) {
    const Object* o = &object;
    while (!name_or_path.empty()) {
        if (!o) return false;
        const size_t slash = name_or_path.rfind('/');
        const std::string_view last =
            slash == std::string_view::npos ? name_or_path : name_or_path.substr(slash + 1);
        if (o->name() != last) return false;
        if (slash == std::string_view::npos) return true;
        name_or_path = name_or_path.substr(0, slash);
        o = o->parent();
    }
    // Reached for an empty name, and for one with a leading slash, which runs out of parts before
    // a match is declared.
    return false;
}

Text* find_visible_text(Engine& engine, std::string_view name_or_path) {
    for (Text* text : engine.ui().visible_texts()) {
        if (names_object(text->object(), name_or_path)) return text;
    }
    return nullptr;
}

}  // namespace gb::app
