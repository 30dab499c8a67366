// From opening the window to the title's first frame shown: the window and renderer, the
// sprites and the font, the sound bank listed (not made), the title built and drawn. SDL's
// offscreen video driver stands in for a display and the dummy audio driver for a sound card.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "game/scenes/register_scenes.h"
#include "platform/sdl/sdl_front_end.h"

namespace gb {
namespace {

void BM_TitleFirstFrameShown(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string data_dir = "/tmp/gb-bench-first-frame-" + std::to_string(::getpid());
    for (auto _ : state) {
        auto front_end = std::make_unique<sdl::SdlFrontEnd>(sdl::WindowSettings{});
        auto session = std::make_unique<app::GameSession>(
            app::SessionSettings{1, data_dir, GB_CONTENT_DIR, "Title", "en"}, *front_end, game::RegisterScenes);
        session->start();
        // Closing the window is not part of it.
        state.PauseTiming();
        session->quit();
        session.reset();
        front_end.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data_dir);
}
BENCHMARK(BM_TitleFirstFrameShown)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace gb
