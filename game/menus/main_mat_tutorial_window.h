#pragma once
// The material tutorial. Opened by the story's lesson it reports back to the story when the
// player closes it from its last page; opened from the menu it never does.
#include "game/menus/tutorial_window.h"

namespace gb::game {

class GameUiController;

class MainMatTutorialWindow : public TutorialWindow {
public:
    // The story's method, called by name with STORY_PROGRESS when the lesson's tutorial is done.
    static constexpr const char* STORY_PROGRESS_METHOD = "PUB_BTNTAP_StoryProgress";
    static constexpr int STORY_PROGRESS = 3;

    MainMatTutorialWindow();

    void BTN_FirstTutoriarOpen();
    void BTN_ReTutoriarOpen();
    // Hooked to the window's closing.
    void PUB_Close();

    // The story engine is found through the field controller when the report is due; with no
    // story engine there is nobody to report to.
    GameUiController* m_UiMng = nullptr;
    bool m_ReFlag = false;

protected:
    void Finish() override;

private:
    void OpenWith(bool story);
};

}  // namespace gb::game
