#include "app/game_session.h"

#include "app/usage_error.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/local_device.h"
#include "engine/save/data_folder.h"

namespace gb::app {

int64_t frames_in(double seconds) {
    return (seconds_to_micros(seconds) + kFrameMicros / 2) / kFrameMicros;
}

GameSession::GameSession(SessionSettings settings, FrontEnd& front_end, SceneRegistrar register_scenes)
    : settings_(std::move(settings)),
      front_end_(front_end),
      register_scenes_(std::move(register_scenes)),
      save_(save_file_in(settings_.data_dir)),
      preferences_(preferences_file_in(settings_.data_dir)),
      engine_(std::make_unique<Engine>(settings_.seed)) {}

GameSession::~GameSession() {
    quit();
}

void GameSession::start() {
    save_.load();
    preferences_.load();
    Engine& e = *engine_;
    e.set_save_store(&save_);
    e.set_preferences(&preferences_);
    e.resources().set_content_dir(settings_.content_dir);
    front_end_.attach(e);
    sounds_.set_device(front_end_.audio_backend());
    e.audio().set_backend(&sounds_);
    e.services().install<DeviceServices>(std::make_unique<LocalDevice>(
        DeviceSettings{settings_.language, GB_VERSION, front_end_.link_opener()}));
    if (register_scenes_) register_scenes_(e);
    if (!e.has_scene(settings_.first_scene))
        throw UsageError("this build has no scene " + in_quotes(settings_.first_scene));
    e.load_scene(settings_.first_scene);
    step();
    started_ = true;
}

void GameSession::step() {
    front_end_.poll_events(*this);
    engine_->run_frame();
    front_end_.present(*engine_);
    if (engine_->quit_requested()) request_quit();
    stop_on_unusable_content();
}

// Without a window there is no error screen to show: the run stops with its line (exit 2),
// and the stores are still saved as the session ends.
void GameSession::stop_on_unusable_content() const {
    const std::optional<std::string>& unusable = engine_->resources().unusable();
    if (unusable && front_end_.headless()) throw UsageError(*unusable);
}

void GameSession::run_frames(int64_t count) {
    for (int64_t i = 0; i < count && !quit_requested_; ++i)
        step();
}

bool GameSession::flush_stores() {
    const bool saved = save_.flush();
    const bool preferences_saved = preferences_.flush();
    return saved && preferences_saved;
}

bool GameSession::quit() {
    if (quit_) return true;
    quit_ = true;
    quit_requested_ = true;
    // The scene goes first: what its components write as they are torn down is saved too.
    engine_.reset();
    // A game that never started has nothing to save, and must not write over what is on disk.
    return !started_ || flush_stores();
}

void GameSession::request_quit() {
    if (quit_requested_ || !started_) return;
    quit_requested_ = true;
    // Saved at once: a platform that closes the window may not give us another frame.
    flush_stores();
}

void GameSession::set_in_background(bool in_background) {
    // An app in the background may be killed without notice.
    if (in_background && started_) flush_stores();
}

void GameSession::key_event(Key key, bool down) {
    engine_->keyboard().push(key, down);
    if (!down) return;
    if (key == Key::F11) front_end_.toggle_fullscreen();
    if (key == Key::F12) take_desktop_screenshot();
}

void GameSession::take_desktop_screenshot() {
    const std::filesystem::path file =
        settings_.data_dir / "screenshots" / ("frame-" + std::to_string(engine_->clock().frame()) + ".png");
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string problem;
    if (front_end_.take_screenshot(*engine_, file, problem)) {
        log::info("screenshot written to " + file.string());
    } else {
        log::warning("no screenshot: " + problem);
    }
}

}  // namespace gb::app
