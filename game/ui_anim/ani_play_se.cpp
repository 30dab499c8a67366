/*
 * The sound call is bound by name with an int argument, which is cast to EN_SE for the audio
 * manager; with no manager set, the call logs a warning and plays nothing.
 */
#include "game/ui_anim/ani_play_se.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/foundation/audio_manager.h"

namespace gb::game {

AniPlaySE::AniPlaySE() : Component("AniPlaySE") {
    bind_method_int("ANM_PlaySE", [this](int i) { ANM_PlaySE(i); });
}

void AniPlaySE::ANM_PlaySE(int i) {
    if (!m_AudioMng) {
        gb::log::warning("AniPlaySE on " + object().name() + " has no audio manager; sound " +
                         std::to_string(i) + " not played");
        return;
    }
    // The audio manager ignores numbers without a clip.
    m_AudioMng->PUB_PlaySE(static_cast<EN_SE>(i), 1.0f);
}

}  // namespace gb::game
