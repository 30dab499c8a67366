#pragma once
// The full-screen covers of the game scene: the loading image over area changes, the
// scene start and the way back to the title; a black cover, alone or with story text
// typed on it; and a white flash. While a cover is up the joystick is hidden, so no held
// direction survives it.
#include <cstddef>
#include <string>

#include "engine/core/component.h"
#include "engine/tween/tween_handle.h"

namespace gb {
class CanvasGroup;
class Joystick;
class Text;
}  // namespace gb

namespace gb::game {

class LoadManager : public gb::Component {
public:
    static constexpr float WAITTIME_BLACKMESSAGE = 0.15f;  // seconds per typed character

    LoadManager();

    void Awake() override;
    void Start() override;

    // Covers the screen for the standard load time (FlagLoad, loading image) or for
    // LoadTime seconds (black cover), then gives the joystick back.
    void PUB_DispMoveImage(float LoadTime, bool FlagLoad);
    void PUB_DispMoveImage(float LoadTime);
    // Types StrMes1 on the black cover, then StrMes2 when given; advances the story at
    // the end when FlagStoryMove.
    void PUB_DispBLACKMessage(const std::string& StrMes1, bool FlagStoryMove, const std::string& StrMes2);
    // Flashes white; the joystick stays hidden until the story gives it back.
    void PUB_DispWHITEFlash();
    // Writes the save store out now and goes back to the title.
    void PUB_BackTitle();

    gb::CanvasGroup* m_DispMoveImage = nullptr;
    gb::CanvasGroup* m_DispBlackImage = nullptr;
    gb::Text* m_Text_DispBlackImage = nullptr;
    gb::CanvasGroup* m_DispWhiteImage = nullptr;
    // Found by the object name "Floating Joystick" when the scene sets none.
    gb::Joystick* m_FloatingJoystick = nullptr;
    // Reached through its named method PUB_StorySeq.
    gb::Component* m_StoryManager = nullptr;

    std::string DispBLACKMessage_STR;
    std::string DispBLACKMessage_STR2;
    bool DispBLACKMessage_FlagStoryMove = false;

private:
    void Invoke_DispBLACKMessage();
    void nextText();
    void MoveTitle();
    void EndBLACKMessage();
    void ShowTyped();
    void HideJoystick();
    void ShowJoystick();
    gb::TweenHandle Fade(gb::CanvasGroup* cover, float alpha, float seconds);

    size_t m_TypedBytes = 0;  // of DispBLACKMessage_STR, always at a character boundary
};

}  // namespace gb::game
