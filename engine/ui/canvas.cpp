/*
 * Enters a canvas in the UI system on Awake, removes it on OnDestroy, and tells root canvases from
 * nested ones.
 */
#include "engine/ui/canvas.h"

#include "engine/core/object.h"
#include "engine/engine.h"

namespace gb {

void Canvas::Awake() {
    engine().ui().add_canvas(*this);
}

void Canvas::OnDestroy() {
    engine().ui().remove_canvas(*this);
}

bool is_root_canvas(const Object& object) {
    if (!object.get_component<Canvas>()) return false;
    // Checks every ancestor, as plain objects may lie between two canvases.
    for (const Object* up = object.parent(); up; up = up->parent()) {
        if (up->get_component<Canvas>()) return false;
    }
    return true;
}

}  // namespace gb
