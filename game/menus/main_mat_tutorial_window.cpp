/*
 * Opens the material tutorial for the story or from the menu, with m_ReFlag remembering which. The
 * flag is true for the story's opening, and only then does Finish report progress.
 */
#include "game/menus/main_mat_tutorial_window.h"

#include "engine/ui/window_control.h"
#include "game/field/game_ui_controller.h"

namespace gb::game {

MainMatTutorialWindow::MainMatTutorialWindow() : TutorialWindow("MainMatTutorialWindow") {
    bind_method("BTN_FirstTutoriarOpen", [this] { BTN_FirstTutoriarOpen(); });
    bind_method("BTN_ReTutoriarOpen", [this] { BTN_ReTutoriarOpen(); });
    bind_method("PUB_Close", [this] { PUB_Close(); });
}

void MainMatTutorialWindow::BTN_FirstTutoriarOpen() {
    OpenWith(true);
}

void MainMatTutorialWindow::BTN_ReTutoriarOpen() {
    OpenWith(false);
}

void MainMatTutorialWindow::OpenWith(bool story) {
    m_ReFlag = story;
    if (m_Window) m_Window->open();
}

void MainMatTutorialWindow::PUB_Close() {
    m_ReFlag = false;
}

void MainMatTutorialWindow::Finish() {
    // PUB_Close clears the flag, so the report depends on Finish running before it.
    if (!m_ReFlag) return;
    gb::Component* story = m_UiMng ? m_UiMng->m_StoryManager : nullptr;
    if (story) story->call_method(STORY_PROGRESS_METHOD, STORY_PROGRESS);
}

}  // namespace gb::game
