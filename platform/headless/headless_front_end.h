#pragma once
// The front end without a window: no audio device, no input of its own (scripts and
// autoplay bring theirs), a screen of the canvas's reference size, and screenshots
// through a software renderer when the build has one.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/front_end.h"
#include "platform/headless/headless_renderer.h"

namespace gb::headless {

// Draws the engine's current frame into a PNG file; false with the reason in `problem`.
using ScreenshotWriter =
    std::function<bool(Engine& engine, const std::filesystem::path& file, std::string& problem)>;

class HeadlessFrontEnd : public FrontEnd {
public:
    explicit HeadlessFrontEnd(ScreenshotWriter screenshots = {}) : screenshots_(std::move(screenshots)) {}

    bool headless() const override { return true; }
    void attach(Engine& engine) override;
    AudioBackend* audio_backend() override { return nullptr; }
    std::function<void(const std::string&)> link_opener() override { return {}; }
    void poll_events(FrontEndHost&) override {}
    void present(Engine&) override {}
    bool take_screenshot(Engine& engine, const std::filesystem::path& file, std::string& problem) override;

    long frames_rendered() const { return renderer_.frames(); }

private:
    ScreenshotWriter screenshots_;
    HeadlessRenderer renderer_;
};

}  // namespace gb::headless
