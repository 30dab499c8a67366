/*
 * Switches to the error scene once: m_Stopped keeps later frames from repeating the load, and the
 * failed scene's name is written before the switch.
 */
#include "game/scenes/unusable_content_guard.h"

#include "engine/engine.h"
#include "game/scenes/content_error_scene.h"

namespace gb::game {

void UnusableContentGuard::Update() {
    if (m_Stopped || !engine().resources().unusable()) return;
    m_Stopped = true;
    *m_FailedScene = m_Scene;
    engine().load_scene(std::string(CONTENT_ERROR_SCENE));
}

}  // namespace gb::game
