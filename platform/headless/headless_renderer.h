#pragma once
// The headless back end draws nothing by itself; it counts frames so tests can see render ran.
#include "engine/platform/renderer.h"

namespace gb::headless {

class HeadlessRenderer : public Renderer {
public:
    void render(Engine&) override { ++frames_; }
    long frames() const { return frames_; }

private:
    long frames_ = 0;
};

}  // namespace gb::headless
