/*
 * Keeps a single delayed close: opening restarts the countdown and closing cancels it, so time
 * left from an earlier opening cannot shut a later one.
 */
#include "game/title/load_window.h"

#include "engine/ui/window_control.h"

namespace gb::game {

LoadWindow::LoadWindow() : Component("LoadWindow") {
    bind_method("PUB_Open", [this] { PUB_Open(); });
    bind_method("PUB_Close", [this] { PUB_Close(); });
    bind_method("LateClose", [this] { LateClose(); });
}

void LoadWindow::PUB_Open() {
    CancelInvoke("LateClose");
    Invoke("LateClose", CLOSE_TIME);
}

void LoadWindow::PUB_Close() {
    CancelInvoke("LateClose");
}

void LoadWindow::LateClose() {
    if (m_ThisWind) m_ThisWind->close();
}

}  // namespace gb::game
