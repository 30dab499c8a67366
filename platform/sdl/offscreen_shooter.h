#pragma once
// Screenshots without a window: the frame is drawn by SDL's software renderer into a
// surface of the canvas's reference size (1080 x 1920) and written as a PNG, showing what
// the window shows. The renderer and its textures are made at the first shot and kept.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/render_assets.h"
#include "platform/sdl/scene_renderer.h"

namespace gb {
class Engine;
}

namespace gb::sdl {

class OffscreenShooter {
public:
    OffscreenShooter() = default;
    ~OffscreenShooter();
    OffscreenShooter(const OffscreenShooter&) = delete;
    OffscreenShooter& operator=(const OffscreenShooter&) = delete;

    // Draws the engine's current scene into `file`; false with the reason in `problem`.
    bool shoot(Engine& engine, const std::filesystem::path& file, std::string& problem);
    // The counts of the last shot.
    const FrameStats& last_stats() const { return stats_; }

private:
    bool prepare(Engine& engine, std::string& problem);

    RenderAssets assets_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    FrameStats stats_;
};

}  // namespace gb::sdl
