#pragma once
// The basics tutorial; its community page opens the chat server's invite, the Japanese one
// for a game set to Japanese and the other for everyone else.
#include <string>

#include "game/menus/tutorial_window.h"

namespace gb::game {

class MainInfoTutorialWindow : public TutorialWindow {
public:
    MainInfoTutorialWindow();

    void Start() override;

    void BTN_Discord();

    // Configuration; an empty address is never opened.
    std::string m_InviteJa;
    std::string m_InviteOther;
    int m_lang = 0;  // KeyLANG, read once before the first frame
};

}  // namespace gb::game
