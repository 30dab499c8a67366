/*
 * Renders one engine frame into a memory surface and hands its pixels to the PNG writer. The
 * surface, software renderer, assets and scene renderer are built in that order on the first shot,
 * each resting on the ones before, and reused by later shots.
 */
#include "platform/sdl/offscreen_shooter.h"

#include "engine/engine.h"
#include "platform/sdl/png_file.h"

namespace gb::sdl {
namespace {

constexpr int kShotWidth = static_cast<int>(UiSystem::kReferenceSize.x);
constexpr int kShotHeight = static_cast<int>(UiSystem::kReferenceSize.y);

}  // namespace

OffscreenShooter::~OffscreenShooter() {
    // The scene renderer destroys its textures in its destructor, so it must go while their SDL
    // renderer still exists.
    scene_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenShooter::prepare(Engine& engine, std::string& problem) {
    // scene_ is set last, so a non-null value means everything else is ready.
    if (scene_) return true;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kShotWidth, kShotHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        problem = std::string("no software renderer: ") + SDL_GetError();
        return false;
    }
    if (std::optional<std::string> unusable = load_render_assets(engine.resources().content_dir(), assets_))
        engine.resources().report_unusable(*unusable);
    scene_ = std::make_unique<SceneRenderer>(renderer_, assets_.sprites, assets_.font);
    return true;
}

bool OffscreenShooter::shoot(Engine& engine, const std::filesystem::path& file, std::string& problem) {
    if (!prepare(engine, problem)) return false;
    stats_ = scene_->draw(engine, fit_letterbox(kShotWidth, kShotHeight));
    // SDL queues draw commands; without the flush the surface's pixels could be read before they
    // are drawn.
    SDL_RenderFlush(renderer_);
    return write_png(file, surface_->w, surface_->h, static_cast<const uint8_t*>(surface_->pixels),
                     surface_->pitch, problem);
}

}  // namespace gb::sdl
