#pragma once
// Plays a sound effect at the frame of an animation clip that calls ANM_PlaySE(i),
// where i is the EN_SE number set in the clip.
#include "engine/core/component.h"

namespace gb::game {

class AudioManager;

class AniPlaySE : public gb::Component {
public:
    AniPlaySE();

    void ANM_PlaySE(int i);

    AudioManager* m_AudioMng = nullptr;
};

}  // namespace gb::game
