#pragma once
// The windowed front end: a resizable portrait window (540 x 960 by default) that keeps
// 9:16 with black bars, nearest-neighbour pixels, vsync, full screen on F11, the game's
// 0.02 s frames kept to real time whatever the display's rate, mouse, fingers, keys and
// a game controller as input, and the sound device.
#include <SDL.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/front_end.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/render_assets.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sound_clips.h"

namespace gb::sdl {

struct WindowSettings {
    bool fullscreen = false;
    // A log line a second with the draw calls and frame times.
    bool stats = false;
    // In a browser the page's animation frames drive the loop: present never sleeps, and the
    // driver runs a frame whenever frame_due() says so (platform/web/web_main.cpp).
    bool browser_paced = false;
    // Draws at the screen's own pixels where window sizes are in larger points (a phone's
    // browser counts two or three pixels a point).
    bool high_dpi = false;
};

// The window could not be made (no display, no renderer); the message says what to do.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SdlFrontEnd : public FrontEnd {
public:
    // Opens the window; WindowError when it cannot.
    explicit SdlFrontEnd(WindowSettings settings);
    ~SdlFrontEnd() override;
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    bool headless() const override { return false; }
    void attach(Engine& engine) override;
    AudioBackend* audio_backend() override { return audio_.get(); }
    std::function<void(const std::string&)> link_opener() override;
    void poll_events(FrontEndHost& host) override;
    void present(Engine& engine) override;
    bool take_screenshot(Engine& engine, const std::filesystem::path& file, std::string& problem) override;
    void toggle_fullscreen() override;

    // With browser_paced: true when the next game frame is due; its work is timed from here.
    bool frame_due();

    // The counts of the frame shown last.
    const FrameStats& last_stats() const { return stats_; }

private:
    void fit_to_window(Engine& engine);
    void report_stats(double frame_ms);
    void report_first_frame();

    WindowSettings settings_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    RenderAssets assets_;
    std::unique_ptr<SceneRenderer> scene_;
    SoundClips clips_;
    std::unique_ptr<SdlAudio> audio_;
    SdlInput input_;
    InputSpace space_;
    FramePacer pacer_;
    FrameStats stats_;
    Uint64 work_started_ = 0;
    int64_t due_micros_ = 0;  // when the next frame is due, for a browser-paced loop
    bool in_background_ = false;
    bool sounds_pending_ = false;
    bool first_frame_reported_ = false;
    // --stats: sums over the current second.
    int stat_frames_ = 0;
    int stat_draw_calls_ = 0;
    double stat_frame_ms_ = 0.0;
    double stat_worst_ms_ = 0.0;
    double stat_render_ms_ = 0.0;
};

}  // namespace gb::sdl
