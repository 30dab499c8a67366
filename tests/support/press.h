#pragma once
// Taps a button by its handler name through the pointer path, as a player's finger would.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"

namespace gb::test {

// Taps the first reachable button bound to the handler and runs a frame; fails the test when there is none.
inline void PressHandler(Engine& engine, const std::string& handler) {
    for (const PressCandidate& c : engine.ui().press_candidates(handler)) {
        if (c.status != PressStatus::Reachable) continue;
        const Vec2 screen = engine.ui().canvas_to_screen(c.canvas_point);
        engine.ui().push_pointer({0, PointerPhase::Down, screen});
        engine.ui().push_pointer({0, PointerPhase::Up, screen});
        engine.run_frame();
        return;
    }
    ADD_FAILURE() << "no reachable button bound to " << handler;
}

}  // namespace gb::test
