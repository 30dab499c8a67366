#include "platform/sdl/sdl_front_end.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/synth/pcm.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/sdl/png_file.h"

namespace gb::sdl {
namespace {

// Taken as the program's statics are made, before main: the launch, as far as the game sees it.
const auto launched = std::chrono::steady_clock::now();
// How long the sound bank may take after each frame shown, well inside a 20 ms frame.
constexpr int64_t kSoundSliceMicros = 6000;

int64_t now_micros() {
    return static_cast<int64_t>(SDL_GetPerformanceCounter() * 1'000'000 / SDL_GetPerformanceFrequency());
}

double millis_since(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string no_window_message(const char* what) {
    return std::string("cannot open the game window (") + what + ": " + SDL_GetError() +
           "); on a machine without a display run it as `xvfb-run ./play`, or use --headless";
}

}  // namespace

SdlFrontEnd::SdlFrontEnd(WindowSettings settings) : settings_(settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        throw WindowError(no_window_message("video"));
    // Pixel art: no blur when anything is scaled.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (settings_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings_.high_dpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow("Gillbound", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kBaseWidth,
                               kBaseHeight, flags);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        throw WindowError(no_window_message("window"));
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    // No GPU: the software renderer draws the same frame.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
        throw WindowError(no_window_message("renderer"));
    }
}

SdlFrontEnd::~SdlFrontEnd() {
    audio_.reset();
    scene_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
}

void SdlFrontEnd::attach(Engine& engine) {
    if (std::optional<std::string> problem = load_render_assets(engine.resources().content_dir(), assets_))
        engine.resources().report_unusable(*problem);
    scene_ = std::make_unique<SceneRenderer>(renderer_, assets_.sprites, assets_.font);
    clips_.open(engine.resources());
    sounds_pending_ = true;
    // A sound the game starts before its clip is made waits for it, so the first frame never
    // waits for the synthesiser.
    audio_ = std::make_unique<SdlAudio>([this](std::string_view clip) { return clips_.samples(clip); },
                                        synth::kSampleRate,
                                        [this](std::string_view clip) { return clips_.request(clip); });
    fit_to_window(engine);
    pacer_.reset(now_micros());
    work_started_ = SDL_GetPerformanceCounter();
}

std::function<void(const std::string&)> SdlFrontEnd::link_opener() {
    // The link was checked by the device services; SDL hands it to the system, never to a shell.
    return [](const std::string& link) {
        if (SDL_OpenURL(link.c_str()) != 0) log::warning("cannot open " + link + ": " + SDL_GetError());
    };
}

void SdlFrontEnd::fit_to_window(Engine& engine) {
    int drawable_w = 0, drawable_h = 0, window_w = 0, window_h = 0;
    // A size change that came before the renderer existed (a window made full screen) never
    // reached SDL's own viewport: set it to the whole drawable ourselves.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &drawable_w, &drawable_h);
    SDL_GetWindowSize(window_, &window_w, &window_h);
    space_.area = fit_letterbox(drawable_w, drawable_h);
    space_.drawable_size = {static_cast<float>(drawable_w), static_cast<float>(drawable_h)};
    if (window_w > 0 && window_h > 0) {
        space_.drawable_per_window = {static_cast<float>(drawable_w) / static_cast<float>(window_w),
                                      static_cast<float>(drawable_h) / static_cast<float>(window_h)};
    }
    if (!space_.area.empty())
        engine.ui().set_screen_size(
            {static_cast<float>(space_.area.width), static_cast<float>(space_.area.height)});
}

void SdlFrontEnd::poll_events(FrontEndHost& host) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            host.request_quit();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            const Uint8 what = event.window.event;
            if (what == SDL_WINDOWEVENT_SIZE_CHANGED) fit_to_window(host.engine());
            const bool away = what == SDL_WINDOWEVENT_MINIMIZED;
            const bool back = what == SDL_WINDOWEVENT_RESTORED;
            if ((away || back) && away != in_background_) {
                in_background_ = away;
                host.set_in_background(away);
            }
            continue;
        }
        input_.handle(event, space_, host);
    }
}

void SdlFrontEnd::present(Engine& engine) {
    if (!pacer_.frame_done(now_micros())) return;  // behind real time: the next frame runs unseen
    int drawable_w = 0, drawable_h = 0;
    SDL_GetRendererOutputSize(renderer_, &drawable_w, &drawable_h);
    if (drawable_w != static_cast<int>(space_.drawable_size.x) ||
        drawable_h != static_cast<int>(space_.drawable_size.y))
        fit_to_window(engine);
    stats_ = scene_->draw(engine, space_.area);
    const double frame_ms = millis_since(work_started_);
    SDL_RenderPresent(renderer_);
    if (settings_.stats && !first_frame_reported_) report_first_frame();
    audio_->open_device();
    if (settings_.stats) report_stats(frame_ms);
    // The sound bank is rendered after frames are shown, a slice a frame, so the first comes soon.
    if (sounds_pending_) {
        sounds_pending_ = clips_.render_some(kSoundSliceMicros);
        audio_->start_waiting();
        if (!sounds_pending_) log::info("the sound bank is made");
    }
    const int64_t shown = now_micros();
    const int64_t wait = pacer_.wait_after_show(shown);
    due_micros_ = shown + wait;
    if (!settings_.browser_paced && wait > 1000) SDL_Delay(static_cast<Uint32>(wait / 1000));
    work_started_ = SDL_GetPerformanceCounter();
}

void SdlFrontEnd::report_first_frame() {
    first_frame_reported_ = true;
    const auto since_launch = std::chrono::steady_clock::now() - launched;
    std::fprintf(stderr, "gillbound: stats: first frame shown %.0f ms after launch\n",
                 std::chrono::duration<double, std::milli>(since_launch).count());
}

bool SdlFrontEnd::frame_due() {
    if (now_micros() < due_micros_) return false;
    work_started_ = SDL_GetPerformanceCounter();
    return true;
}

void SdlFrontEnd::report_stats(double frame_ms) {
    ++stat_frames_;
    stat_draw_calls_ += stats_.draw_calls;
    stat_frame_ms_ += frame_ms;
    stat_render_ms_ += stats_.render_ms;
    stat_worst_ms_ = std::max(stat_worst_ms_, frame_ms);
    if (stat_frames_ < 50) return;
    char line[160];
    std::snprintf(
        line, sizeof line,
        "stats: %d frames shown, %.1f draw calls a frame, frame %.2f ms (worst %.2f), render %.2f ms",
        stat_frames_, static_cast<double>(stat_draw_calls_) / stat_frames_, stat_frame_ms_ / stat_frames_,
        stat_worst_ms_, stat_render_ms_ / stat_frames_);
    // Straight to the terminal: the command line keeps informational log lines out of it.
    std::fprintf(stderr, "gillbound: %s\n", line);
    stat_frames_ = stat_draw_calls_ = 0;
    stat_frame_ms_ = stat_worst_ms_ = stat_render_ms_ = 0.0;
}

// What the window shows, bars included: the frame is drawn again and read back before
// it is shown (the next present draws over it anyway).
bool SdlFrontEnd::take_screenshot(Engine& engine, const std::filesystem::path& file, std::string& problem) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    scene_->draw(engine, space_.area);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        problem = std::string("cannot read the window back: ") + SDL_GetError();
        return false;
    }
    return write_png(file, width, height, pixels.data(), width * 4, problem);
}

void SdlFrontEnd::toggle_fullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        log::warning(std::string("cannot switch full screen: ") + SDL_GetError());
}

}  // namespace gb::sdl
