#pragma once
// The window of a lost frog battle: the game-over sound, a message about what defeated the
// hero typed in 2 s of real time (the game may be paused), and the retry button, which the
// scene binds to the story engine's restart.
#include "engine/core/component.h"
#include "game/foundation/text_keys.h"

namespace gb {
class Text;
class Typewriter;
class WindowControl;
}  // namespace gb

namespace gb::game {

class AudioManager;

class GameOverWindow : public gb::Component {
public:
    static constexpr float TYPE_TIME = 2.0f;

    GameOverWindow();

    void Start() override;
    void PUB_Open(EN_KIND_BATTLEOBJ type);

    gb::Text* m_RetryText = nullptr;
    gb::Text* m_MesText = nullptr;
    gb::Typewriter* m_MesTyping = nullptr;  // on the message's object
    gb::WindowControl* m_ThisWind = nullptr;
    AudioManager* m_AudioMng = nullptr;
};

}  // namespace gb::game
