// One frame of the game scene on a stage (the first island, 0, the port town Cossack, 1, or the
// port THE_PADOC, 4, where a save past the story resumes) with a fish in every area, every
// shadow shown, the hero walking: the game's own work alone, then with the frame drawn by SDL's
// software renderer at the window's default size (the renderer a machine without a GPU uses).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "engine/engine.h"
#include "engine/input/keyboard.h"
#include "game/field/fish_maker_manager.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/register_scenes.h"
#include "platform/sdl/render_assets.h"
#include "platform/sdl/scene_renderer.h"

namespace gb {
namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

// Every area reports the hero, so every fish the spawner makes is shown; a minute of play
// gives each area its fish.
int StockEveryArea(Engine& engine, int64_t island) {
    // Past the story, whose opening would hold the spawner.
    engine.save().set_int("KeyFinEvCPNum_0", 15);
    engine.save().set_int("KeyStoryOldMap_0", static_cast<int32_t>(island));
    engine.load_scene(std::string(game::GAME_SCENE));
    engine.run_seconds(4.0);
    auto* spawner = engine.find("FishMakerManager")->get_component<game::FishMakerManager>();
    for (const bool main : {true, false}) {
        for (int32_t area = 0; area < spawner->PUB_GetAreaCnt(main); ++area)
            spawner->PUB_Set_AreaSenser(area, true, main);
    }
    engine.run_seconds(60.0);
    int stocked = 0;
    for (const bool main : {true, false}) {
        for (int32_t area = 0; area < spawner->PUB_GetAreaCnt(main); ++area)
            stocked += spawner->PUB_IsAlive(area, main) ? 1 : 0;
    }
    // The hero walks back and forth on the beach for the measured frames.
    engine.keyboard().push(Key::Right, true);
    return stocked;
}

void BM_GameSceneFrameHeadless(benchmark::State& state) {
    Engine engine;
    engine.resources().set_content_dir(GB_CONTENT_DIR);
    game::RegisterScenes(engine);
    const int stocked = StockEveryArea(engine, state.range(0));
    for (auto _ : state)
        engine.run_frame();
    state.counters["stocked_areas"] = stocked;
}
BENCHMARK(BM_GameSceneFrameHeadless)->ArgName("island")->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

struct SoftwareTarget {
    SoftwareTarget() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~SoftwareTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

void BM_GameSceneFrameRendered(benchmark::State& state) {
    Engine engine;
    engine.resources().set_content_dir(GB_CONTENT_DIR);
    // The image quality the scene draws at: 0 Low, 1 Middle (the default), 2 High.
    engine.save().set_int("KeyIMGQ", static_cast<int32_t>(state.range(1)));
    game::RegisterScenes(engine);
    const int stocked = StockEveryArea(engine, state.range(0));
    SoftwareTarget target;
    if (!target.renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    sdl::RenderAssets assets;
    sdl::load_render_assets(engine.resources().content_dir(), assets);
    sdl::SceneRenderer scene(target.renderer, assets.sprites, assets.font);
    const sdl::PixelRect area = sdl::fit_letterbox(kWindowWidth, kWindowHeight);
    sdl::FrameStats stats;
    for (auto _ : state) {
        engine.run_frame();
        stats = scene.draw(engine, area);
        SDL_RenderFlush(target.renderer);
    }
    state.counters["stocked_areas"] = stocked;
    state.counters["draw_calls"] = stats.draw_calls;
    state.counters["drawn_width"] = stats.drawn_width;
}
BENCHMARK(BM_GameSceneFrameRendered)
    ->ArgNames({"island", "quality"})
    ->ArgsProduct({{0, 1, 4}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gb
