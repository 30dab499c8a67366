#pragma once
// Chooses whether its object's animator follows the game's time scale or plays on in real
// time (menus and effects that keep moving while the game is paused).
#include "engine/core/component.h"

namespace gb::game {

class AniTimeScaleSetting : public gb::Component {
public:
    AniTimeScaleSetting() : Component("AniTimeScaleSetting") {}

    void Start() override;

    bool m_TimeCare = true;  // true: scaled time; false: real time
};

}  // namespace gb::game
