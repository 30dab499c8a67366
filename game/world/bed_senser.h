#pragma once
// The hero's own bed: standing at it lights the check button, whose press opens the rest window.
#include "engine/core/component.h"

namespace gb::game {

class GameUiController;

class BedSenser : public gb::Component {
public:
    BedSenser() : Component("BedSenser") {}

    void OnTriggerEnter2D(gb::Collider2D& other) override;
    void OnTriggerExit2D(gb::Collider2D& other) override;

    bool m_Hit = false;
    GameUiController* m_GameUiController = nullptr;
};

}  // namespace gb::game
