/*
 * The call is bound by name at construction, while m_Destroy is read only when the clip makes it.
 */
#include "game/ui_anim/animation_destroy.h"

#include "engine/engine.h"

namespace gb::game {

AnimationDestroy::AnimationDestroy() : Component("AnimationDestroy") {
    bind_method("EndDestroy", [this] { EndDestroy(); });
}

void AnimationDestroy::EndDestroy() {
    if (m_Destroy) {
        engine().destroy(object());
    } else {
        object().set_active(false);
    }
}

}  // namespace gb::game
