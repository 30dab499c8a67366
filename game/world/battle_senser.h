#pragma once
// On every acid ball of the frog battle: a ball that reaches the hero ends the game once.
// The story engine records the loss (and stops the frog), the game-over window opens, and
// the ball itself goes.
#include "engine/core/component.h"
#include "game/foundation/text_keys.h"

namespace gb::game {

class GameOverWindow;
class StoryManager;

class BattleSenser : public gb::Component {
public:
    BattleSenser();

    void OnTriggerEnter2D(gb::Collider2D& other) override;

    EN_KIND_BATTLEOBJ m_KindObj = EN_KIND_BATTLEOBJ::VS_DOROHEDORO;
    GameOverWindow* m_GameoverWindow = nullptr;
    StoryManager* m_StoryManager = nullptr;
};

}  // namespace gb::game
