/*
 * Plays one sound effect for each of two animation events, which reach these methods through the
 * names bound in the constructor; without an audio manager both stay silent.
 */
#include "game/battle/event_flog_controller.h"

#include "game/foundation/audio_manager.h"

namespace gb::game {

EventFlogController::EventFlogController() : gb::Component("EventFlogController") {
    bind_method("ANM_MoveSound", [this] { ANM_MoveSound(); });
    bind_method("ANM_EatSound", [this] { ANM_EatSound(); });
}

void EventFlogController::ANM_MoveSound() {
    if (m_AudioMng) m_AudioMng->PUB_PlaySE(EN_SE::E31_FLOG_MOVE, 1.0f);
}

void EventFlogController::ANM_EatSound() {
    if (m_AudioMng) m_AudioMng->PUB_PlaySE(EN_SE::E32_FLOG_EAT, 1.0f);
}

}  // namespace gb::game
