/*
 * Both callbacks drive the two lists in opposite directions through SetAll, which dereferences
 * each entry, so neither list may hold a null pointer.
 */
#include "game/world/active_controller.h"

#include "engine/core/object.h"

namespace gb::game {
namespace {

void SetAll(const std::vector<gb::Object*>& objects, bool active) {
    for (gb::Object* o : objects)
        o->set_active(active);
}

}  // namespace

void ActiveController::OnEnable() {
    SetAll(m_ActObj, true);
    SetAll(m_NoActObj, false);
}

void ActiveController::OnDisable() {
    SetAll(m_NoActObj, true);
    SetAll(m_ActObj, false);
}

}  // namespace gb::game
