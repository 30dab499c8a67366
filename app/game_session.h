#pragma once
// One run of the game: the engine with its seed, the save store and the preferences in
// the data folder, the local device services, the scenes and the first one loaded, and
// the frames driven through a front end. The stores are flushed when the game quits,
// when the window closes and when the app goes to the background.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/automation/sound_log.h"
#include "engine/save/save_store.h"
#include "platform/front_end.h"

namespace gb {
class Engine;
}

namespace gb::app {

// Whole frames in `seconds`, rounded to the nearest.
int64_t frames_in(double seconds);

// Registers every scene the run may load (the game's, or a test's fixture).
using SceneRegistrar = std::function<void(Engine&)>;

struct SessionSettings {
    uint64_t seed = 1;
    std::filesystem::path data_dir;
    std::filesystem::path content_dir;
    std::string first_scene = "Title";
    std::string language = "en";  // the device language the game sees
};

class GameSession : public FrontEndHost {
public:
    GameSession(SessionSettings settings, FrontEnd& front_end, SceneRegistrar register_scenes);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the stores, installs the device, loads the first scene and runs the first
    // frame, so the scene is there when a script begins. UsageError when the build has
    // no scene of that name.
    void start();
    // One frame: the front end's events, the engine's frame, the front end shows it.
    void step();
    void run_frames(int64_t count);
    void run_seconds(double seconds) { run_frames(frames_in(seconds)); }

    // The window closed or the game asked to stop.
    bool quit_requested() const { return quit_requested_; }
    // Tears the scene down (its last writes count) and flushes both stores if the game
    // started; false when a flush failed, which the log has told. Later calls do nothing.
    bool quit();
    // Flushes both stores now; false when either failed.
    bool flush_stores();

    Engine& engine() override { return *engine_; }
    void request_quit() override;
    void set_in_background(bool in_background) override;
    void key_event(Key key, bool down) override;

    const SessionSettings& settings() const { return settings_; }
    FrontEnd& front_end() { return front_end_; }
    const SoundLog& sounds() const { return sounds_; }
    SaveStore& save() { return save_; }
    SaveStore& preferences() { return preferences_; }

private:
    void take_desktop_screenshot();
    void stop_on_unusable_content() const;

    SessionSettings settings_;
    FrontEnd& front_end_;
    SceneRegistrar register_scenes_;
    // The stores and the sound log outlive the engine, whose teardown may still write and play.
    SaveStore save_;
    SaveStore preferences_;
    SoundLog sounds_;
    std::unique_ptr<Engine> engine_;
    bool started_ = false;  // the first scene is up
    bool quit_requested_ = false;
    bool quit_ = false;
};

}  // namespace gb::app
