#pragma once
// Sits on the hero's animated child and passes the fishing events of its clips on to the hero.
#include "engine/core/component.h"

namespace gb::game {

class MainPlayerController;

class PlayerAnimationReciver : public gb::Component {
public:
    PlayerAnimationReciver();

    void Start() override;
    void ANM_FishingOn();
    void ANM_FishingOff();

private:
    MainPlayerController* m_Player = nullptr;
};

}  // namespace gb::game
