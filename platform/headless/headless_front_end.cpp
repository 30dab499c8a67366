/*
 * Gives the engine a fixed-size screen and a renderer that only counts frames, and passes
 * screenshot requests to the writer given at construction.
 */
#include "platform/headless/headless_front_end.h"

#include "engine/engine.h"

namespace gb::headless {

void HeadlessFrontEnd::attach(Engine& engine) {
    engine.ui().set_screen_size(UiSystem::kReferenceSize);
    // The engine gets a pointer to this object's own member.
    engine.set_renderer(&renderer_);
}

bool HeadlessFrontEnd::take_screenshot(Engine& engine, const std::filesystem::path& file,
                                       std::string& problem) {
    if (!screenshots_) {
        problem = "screenshots need the SDL renderer, which this build does not have";
        return false;
    }
    return screenshots_(engine, file, problem);
}

}  // namespace gb::headless
