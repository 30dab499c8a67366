#pragma once
// The frog's footsteps and its gulp in story scenes, played when its animations reach the
// frames that name them.
#include "engine/core/component.h"

namespace gb::game {

class AudioManager;

class EventFlogController : public gb::Component {
public:
    EventFlogController();

    void ANM_MoveSound();
    void ANM_EatSound();

    AudioManager* m_AudioMng = nullptr;
};

}  // namespace gb::game
