/*
 * Walks the UI's windows in order and returns the first whose name matches, so of two windows
 * sharing a name the later one is not reached.
 */
#include "game/menus/window_lookup.h"

#include "engine/engine.h"
#include "engine/ui/window_control.h"

namespace gb::game {

gb::WindowControl* FindWindow(gb::Engine& engine, std::string_view name) {
    for (gb::WindowControl* window : engine.ui().windows()) {
        if (window->window_name() == name) return window;
    }
    return nullptr;
}

void OpenWindow(gb::Engine& engine, std::string_view name) {
    if (gb::WindowControl* window = FindWindow(engine, name)) window->open();
}

}  // namespace gb::game
