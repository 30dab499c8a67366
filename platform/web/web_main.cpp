// The browser build's entry: the game in the page's canvas, its frames driven by the
// browser's animation frames, the data folder in the browser's storage (web_storage.h).
// The page (page/index.html) shows the loading bar and any failure this reports.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include "app/game_platform.h"
#include "app/game_session.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "platform/sdl/sdl_front_end.h"
#include "platform/web/web_automation.h"
#include "platform/web/web_storage.h"

namespace gb::web {
namespace {

// A stalled tab catches up by at most this many frames a callback; the pacer drops the rest.
constexpr int kMaxFramesPerCallback = 6;

// Each script body stays on one line: this emscripten's linker cannot read a line break in one.
EM_JS(void, show_failure, (const char* message), { Module.gillboundFailed(UTF8ToString(message)); });

EM_JS(int, page_wants_stats, (), { return new URLSearchParams(location.search).has("stats") ? 1 : 0; });

// "ja" for a browser set to Japanese, else "en".
EM_JS(int, browser_is_japanese, (), { return (navigator.language || "").toLowerCase().startsWith("ja") ? 1 : 0; });

struct WebGame {
    sdl::SdlFrontEnd front_end;
    app::GameSession session;

    WebGame(sdl::WindowSettings window, app::SessionSettings settings, app::SceneRegistrar scenes)
        : front_end(window), session(std::move(settings), front_end, std::move(scenes)) {}
};

std::unique_ptr<WebGame> game;

void run_due_frames() {
    try {
        for (int i = 0; i < kMaxFramesPerCallback && game->front_end.frame_due(); ++i)
            game->session.step();
    } catch (const std::exception& e) {
        emscripten_cancel_main_loop();
        game->session.flush_stores();
        show_failure(e.what());
    }
}

// Hidden or closing, the tab may never run again: the game saves, and the save is copied.
EM_BOOL visibility_changed(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    game->session.set_in_background(event->hidden != 0);
    return EM_FALSE;
}

void leave_page() {
    if (game) game->session.set_in_background(true);
}

const char* page_closing(int, const void*, void*) {
    leave_page();
    return nullptr;
}

app::SessionSettings session_settings() {
    app::SessionSettings settings;
    settings.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    settings.data_dir = "/save";
    settings.content_dir = "/content";
    settings.language = browser_is_japanese() ? "ja" : "en";
    return settings;
}

void start() {
    sdl::WindowSettings window;
    window.stats = page_wants_stats() != 0;
    window.browser_paced = true;
    window.high_dpi = true;
    game = std::make_unique<WebGame>(window, session_settings(), app::default_platform().register_scenes);
    sync_after_each_flush(game->session.save());
    sync_after_each_flush(game->session.preferences());
    log::info("seed " + std::to_string(game->session.settings().seed));
    game->session.start();
    answer_page_for(&game->session);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibility_changed);
    emscripten_set_beforeunload_callback(nullptr, page_closing);
    emscripten_set_main_loop(run_due_frames, 0, false);
}

}  // namespace
}  // namespace gb::web

// Called by the page on pagehide and freeze: phones send those where a desktop sends beforeunload.
extern "C" EMSCRIPTEN_KEEPALIVE void gillbound_page_leaving() {
    gb::web::leave_page();
}

int main() {
    try {
        gb::web::start();
    } catch (const std::exception& e) {
        gb::web::show_failure(e.what());
    }
    return 0;
}
