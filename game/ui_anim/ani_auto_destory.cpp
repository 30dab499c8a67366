/*
 * Destroying the object is bound under a string name at construction, for the clip to call.
 */
#include "game/ui_anim/ani_auto_destory.h"

#include "engine/engine.h"

namespace gb::game {

AniAutoDestory::AniAutoDestory() : Component("AniAutoDestory") {
    bind_method("ANM_Destroy", [this] { ANM_Destroy(); });
}

void AniAutoDestory::ANM_Destroy() {
    engine().destroy(object());
}

}  // namespace gb::game
